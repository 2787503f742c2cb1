// The asset service over bundles written into a throw-away download folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {

// Gives each test an AssetManager on an object in its own World, a temporary download folder, and
// a real clock moved by hand. Bundles are plain JSON files without an extension, holding "data" or
// "templates"; tests write them first, then call Init, then load by full path.
class AssetManagerTest : public ::testing::Test {
protected:
    World world;
    testing_support::TempFolder dir;
    // Built from dir, so it must be declared after it: members are initialised in the order of
    // declaration.
    const std::string root = (dir.path() / "DownLoad" / "android").string();
    AssetManager* manager = nullptr;
    // What the manager takes for real time, in seconds. Cache ages follow it, while frames run by
    // the world leave it alone.
    double realNow = 0;

    AssetManagerTest() {
        Log::Clear();
        manager = GameObject::Create("Boot")->AddComponent<AssetManager>();
        // The clock reads the member at each call, so a test moves time just by assigning realNow.
        manager->SetRealClock([this] { return realNow; });
    }

    void WriteFile(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a load looks for it.
        std::ofstream(file) << text;
    }
    void Bundle(const std::string& name, const std::string& text) const {
        WriteFile(root + "/" + name, text);
    }
    void Manifest(const std::string& dependencies) const {
        // The manifest is itself a bundle, named like the folder, whose one data asset maps a
        // bundle's name to the list of bundles it depends on.
        Bundle("android", R"({"data": {"AssetBundleManifest": )" + dependencies + "}}");
    }
    // Two bundles with a dependency each way round, and one without.
    void WriteShop() const {
        // Fonts come before atlas on purpose of the order check: sorting by name would give the
        // opposite order, so only the manifest's own order passes.
        Manifest(R"({"ui/tips": ["shared/fonts", "shared/atlas"], "data/list": ["shared/atlas"]})");
        Bundle("shared/atlas", R"({"data": {"atlas": {}}})");
        Bundle("shared/fonts", R"({"data": {"fonts": {}}})");
        Bundle("ui/tips",
               R"({"templates": {"Tips": {"name": "Tips", "children": [{"name": "Text"}]}}})");
        Bundle("data/list", R"({"data": {"list": {"names": ["A", "B"]}}})");
    }
    // The interval is the time between clean-ups, the stay the age at which a cache entry expires,
    // both in seconds. The manager also gets the bundle folder and the manifest's path.
    void Init(AssetLoadMode mode = AssetLoadMode::AssetBundler, float interval = 120,
              float stay = 100) {
        manager->InitMode(mode, interval, stay, {root, root + "/android"});
    }
    std::string At(const std::string& name) const { return root + "/" + name; }

    // Finds the first log line equal to the whole text. A missing line gives npos, the largest
    // size_t, so it fails as the smaller side of a comparison but passes as the larger one.
    static size_t LogIndex(const std::string& text) {
        const auto& lines = Log::Lines();
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const LogLine& l) { return l.text == text; });
        return it == lines.end() ? std::string::npos : static_cast<size_t>(it - lines.begin());
    }

    // Loads asynchronously and runs frames until the callback ran; counts its calls.
    JsonPtr LoadDataAsync(const std::string& path, int& calls) {
        JsonPtr got;
        // The callback refers to the local result and the caller's counter, so it has to run
        // within the frames below, before this function returns.
        manager->LoadAssetAsync<nlohmann::json>(path, [&](JsonPtr d) {
            ++calls;
            got = d;
        });
        world.RunFrames(10);
        return got;
    }
};

TEST_F(AssetManagerTest, DependenciesOpenInTheManifestsOrderBeforeTheTargetInBothForms) {
    WriteShop();
    Init();
    // The asset is looked up by the last part of the path; here "tips" finds the template stored
    // as "Tips".
    GameObject* tips = manager->LoadAsset<GameObject>(At("ui/tips"));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->name(), "Tips");
    EXPECT_NE(tips->transform().Find("Text"), nullptr);
    const size_t fonts = LogIndex("[加载1 依赖资源]: " + At("shared/fonts"));
    const size_t atlas = LogIndex("[加载1 依赖资源]: " + At("shared/atlas"));
    const size_t target = LogIndex("[加载2 目标资源]: " + At("ui/tips"));
    EXPECT_LT(fonts, atlas);
    EXPECT_LT(atlas, target);
    // Needed besides the comparison above, which a missing target line would pass as npos.
    EXPECT_NE(target, std::string::npos);

    Log::Clear();
    int calls = 0;
    JsonPtr got;
    manager->LoadAssetAsync<nlohmann::json>(At("data/list"), [&](JsonPtr d) {
        ++calls;
        got = d;
    });
    // One frame is not enough for the open to complete, which tells a real asynchronous load from
    // a callback made at once.
    world.Tick(1.0f / 60);
    EXPECT_EQ(calls, 0) << "an asynchronous open completes on a later frame";
    world.RunFrames(10);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ((*got)["names"][1], "B");
    EXPECT_LT(LogIndex("[加载1 依赖资源]: " + At("shared/atlas")),
              LogIndex("[加载2 目标资源]: " + At("data/list")));
    // The log was cleared after the first load, so a second read of the manifest would show here.
    EXPECT_FALSE(Log::Contains("start load Manifest:")) << "the manifest is read once";
    EXPECT_EQ(manager->LoadAsset<GameObject>(At("data/list")), nullptr)
        << "a data asset is no template";
}

TEST_F(AssetManagerTest, ACacheHitWithinTheStayTimeRenewsTheEntryAndOpensNoFile) {
    WriteShop();
    Init();
    JsonPtr first = manager->LoadAsset<nlohmann::json>(At("data/list"));
    ASSERT_NE(first, nullptr);
    // With the files gone, only the cache can still answer; comparing pointers shows that it hands
    // out the same object.
    std::filesystem::remove_all(root);
    realNow = 60;
    Log::Clear();
    EXPECT_EQ(manager->LoadAsset<nlohmann::json>(At("data/list")), first);
    int calls = 0;
    EXPECT_EQ(LoadDataAsync(At("data/list"), calls), first);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Log::Contains("[LoadAsset")) << "neither form went to the files";
    ASSERT_NE(manager->queryCache(At("data/list")), nullptr);
    // The hit at 60 moved the entry's start from 0, so its stay of 100 s is counted from there.
    EXPECT_EQ(manager->queryCache(At("data/list"))->StartTick, 60);
}

// Two clocks are at work: the interval between clean-ups runs on scaled frame time, an entry's age
// on real time. At real time 200 the list is 200 s old and goes, while the tips, used at 150, are
// 50 s old and stay, with a limit of 100.
TEST_F(AssetManagerTest, TheCleanUpCountsScaledTimeAndDropsEntriesByTheirRealAge) {
    WriteShop();
    Init(AssetLoadMode::AssetBundler, 10, 100);
    ASSERT_NE(manager->LoadAsset<nlohmann::json>(At("data/list")), nullptr);
    ASSERT_NE(manager->LoadAsset<GameObject>(At("ui/tips")), nullptr);
    realNow = 150;
    manager->LoadAsset<GameObject>(At("ui/tips"));  // used again: stays until 250
    realNow = 200;

    Time::set_timeScale(0);
    // Thirty seconds would be enough for three clean-ups if the interval ran while time is
    // stopped.
    world.RunFor(30);
    EXPECT_FALSE(Log::Contains("[AssetManager]清理缓存")) << "paused: the interval does not run";
    EXPECT_EQ(manager->cacheCount(), 2u);

    Time::set_timeScale(1);
    // Just over one interval of 10 s, so exactly one clean-up is due.
    world.RunFor(10.1f);
    EXPECT_EQ(Log::Count("[AssetManager]清理缓存"), 1u);
    EXPECT_TRUE(Log::Contains("过期清理:" + At("data/list")));
    EXPECT_EQ(manager->queryCache(At("data/list")), nullptr);
    EXPECT_NE(manager->queryCache(At("ui/tips")), nullptr);
}

TEST_F(AssetManagerTest, ANegativeIntervalNeverCleansUp) {
    WriteShop();
    // A stay of 0 and the later jump of a million seconds would make the entry expire at the first
    // clean-up, so its survival shows that none took place.
    Init(AssetLoadMode::AssetBundler, -1, 0);
    ASSERT_NE(manager->LoadAsset<nlohmann::json>(At("data/list")), nullptr);
    realNow = 1e6;
    world.RunFor(5);
    EXPECT_FALSE(Log::Contains("[AssetManager]清理缓存"));
    EXPECT_NE(manager->queryCache(At("data/list")), nullptr);
}

// The bundles are on disk and valid, but Editor mode does not go to them: both forms deliver null,
// nothing is cached, and the asynchronous form still calls back.
TEST_F(AssetManagerTest, EditorModeDeliversNoneAndTheCallbackRunsOnce) {
    WriteShop();
    Init(AssetLoadMode::Editor);
    EXPECT_TRUE(Log::Contains(
        "[AssetManager]初始化 当前加载模式:Editor 定时清理缓冲间隔:120s 缓存驻留时间:100s"));
    EXPECT_EQ(manager->LoadAsset<nlohmann::json>(At("data/list")), nullptr);
    int calls = 0;
    // Starts out non-null, so the check for null below proves that the callback delivered it.
    JsonPtr got = std::make_shared<const nlohmann::json>();
    manager->LoadAssetAsync<nlohmann::json>(At("data/list"), [&](JsonPtr d) {
        ++calls;
        got = d;
    });
    world.RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(manager->cacheCount(), 0u);
    EXPECT_FALSE(Log::Contains("[LoadAsset"));
}

TEST_F(AssetManagerTest, LoadsThatCannotBeServedDeliverNoneAndCallBackOnce) {
    struct Case {
        const char* what;
        bool init;
        // Set on the manager after InitMode, which is itself given the valid bundle mode, so the
        // unknown value is met by the load and not by the set-up.
        AssetLoadMode mode;
        const char* bundle;  // the text of "data/list", or none to leave it out
        // The dependency map to wrap in a manifest bundle, or none to write no manifest.
        const char* manifest;
        const char* logged;
    };
    // These strings must outlive the table, whose rows keep pointers into them.
    const std::string good = R"({"data": {"list": {}}})";
    const std::string deps = R"({"data/list": []})";
    // Each row spoils one thing and leaves the others good, so the logged reason can be tied to
    // that one cause.
    const Case cases[] = {
        {"before InitMode", false, AssetLoadMode::AssetBundler, good.c_str(), deps.c_str(),
         "InitMode has not run"},
        {"an unknown mode", true, static_cast<AssetLoadMode>(7), good.c_str(), deps.c_str(),
         "load mode 7 is unknown"},
        {"a missing bundle", true, AssetLoadMode::AssetBundler, nullptr, deps.c_str(),
         "data/list: cannot be opened"},
        {"a bundle that does not parse", true, AssetLoadMode::AssetBundler,
         "{\"data\":", deps.c_str(), "data/list: is not valid JSON"},
        {"a bundle of another shape", true, AssetLoadMode::AssetBundler, R"({"data": [1]})",
         deps.c_str(), "data/list: \"data\" of a bundle is not an object"},
        {"no such asset", true, AssetLoadMode::AssetBundler, R"({"data": {"other": 1}})",
         deps.c_str(), "has no data asset named list"},
        {"a missing manifest", true, AssetLoadMode::AssetBundler, good.c_str(), nullptr,
         "android: cannot be opened"},
        {"a manifest of another shape", true, AssetLoadMode::AssetBundler, good.c_str(),
         R"({"data/list": "x"})", "AssetBundleManifest is not an object"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(root);
        // Each case its own folder, so no manifest read by an earlier case is reused.
        const std::string folder = root + "/" + c.what;
        if (c.bundle) WriteFile(folder + "/data/list", c.bundle);
        if (c.manifest)
            WriteFile(folder + "/android",
                      std::string(R"({"data": {"AssetBundleManifest": )") + c.manifest + "}}");
        GameObject* go = GameObject::Create("Assets");
        AssetManager* m = go->AddComponent<AssetManager>();
        if (c.init)
            m->InitMode(AssetLoadMode::AssetBundler, 120, 100, {folder, folder + "/android"});
        m->LoadMode = c.mode;
        Log::Clear();
        // The synchronous form goes first and its log is checked at once; the asynchronous form
        // must then deliver null too, with one callback and nothing cached.
        EXPECT_EQ(m->LoadAsset<nlohmann::json>(folder + "/data/list"), nullptr) << c.what;
        EXPECT_TRUE(Log::Contains(c.logged)) << c.what;
        int calls = 0;
        m->LoadAssetAsync<nlohmann::json>(folder + "/data/list", [&](JsonPtr d) {
            ++calls;
            EXPECT_EQ(d, nullptr) << c.what;
        });
        world.RunFrames(10);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(m->cacheCount(), 0u) << c.what;
        GameObject::Destroy(go);
    }
}

// The paths go through both load forms. Each must log a refusal, deliver null, call back once and
// leave the cache empty, and no target bundle may be opened.
TEST_F(AssetManagerTest, PathsAndDependenciesThatLeaveTheDownloadFolderAreRefused) {
    // Each target a real bundle, so a path that got through would load.
    const std::string bundle = R"({"data": {"secret": {}, "tips": {}}})";
    // Lies next to the download folder, not in it.
    WriteFile(dir.path() / "DownLoad" / "secret", bundle);
    // A sibling folder called "android2": comparing the path with the root as bare text, without a
    // separator after it, would let this one through.
    WriteFile(root + "2/ui/tips", bundle);
    Manifest(R"({"ui/tips": []})");
    Bundle("ui/tips", bundle);
    Init();
    const std::string outside = (dir.path() / "DownLoad" / "secret").string();
    const std::string paths[] = {
        At("../secret"),        // up and out
        root + "\\..\\secret",  // the same with the other separator
        outside,                // absolute, elsewhere
        At("/" + outside),      // an absolute path after the root
        root + "2/ui/tips",     // a folder whose name begins like the root's
        "/x" + At("ui/tips"),   // the root inside, not at the beginning
        "ui/tips",              // relative
        At(""),                 // the root itself
    };
    for (const std::string& path : paths) {
        Log::Clear();
        EXPECT_EQ(manager->LoadAsset<nlohmann::json>(path), nullptr) << path;
        EXPECT_TRUE(Log::Contains("is refused")) << path;
        int calls = 0;
        EXPECT_EQ(LoadDataAsync(path, calls), nullptr) << path;
        EXPECT_EQ(calls, 1) << path;
        EXPECT_FALSE(Log::Contains("[加载2 目标资源]")) << path << ": no bundle is opened";
    }
    EXPECT_EQ(manager->cacheCount(), 0u);
}

TEST_F(AssetManagerTest, ManifestDependenciesThatLeaveTheFolderOrAreMissingAreLeftOut) {
    WriteFile(dir.path() / "DownLoad" / "secret", R"({"data": {}})");
    // Of the five dependencies, the first three are refused: one climbs out, one uses a backslash,
    // one is absolute. The last two are tried, and one of those has no file. Hence the counts of
    // 3, 2 and 1 below, while the target loads all the same.
    Manifest(
        R"({"ui/tips": ["../secret", "shared\\atlas", "/etc", "shared/gone", "shared/atlas"]})");
    Bundle("shared/atlas", R"({"data": {}})");
    Bundle("ui/tips", R"({"data": {"tips": {"text": "ok"}}})");
    Init();
    for (bool async : {false, true}) {
        Log::Clear();
        // Without this the second round would be served from the cache and log no dependency at
        // all.
        manager->RemoveCache();
        int calls = 0;
        JsonPtr tips = async ? LoadDataAsync(At("ui/tips"), calls)
                             : manager->LoadAsset<nlohmann::json>(At("ui/tips"));
        ASSERT_NE(tips, nullptr) << async;
        EXPECT_EQ((*tips)["text"], "ok");
        EXPECT_EQ(Log::Count("[AssetBundleLoader] the manifest's dependency"), 3u) << async;
        EXPECT_EQ(Log::Count("[加载1 依赖资源]"), 2u) << async;
        EXPECT_TRUE(Log::Contains("[加载1 依赖资源]: " + At("shared/atlas"))) << async;
        EXPECT_EQ(Log::Count("加载依赖资源出错"), 1u) << async << ": the missing one";
    }
}

// The path is turned to forward slashes for finding the file, but the cache key stays as the
// caller wrote it. One bundle asked for in two spellings therefore has a separate key for each,
// and queryCache needs the spelling used in the load.
TEST_F(AssetManagerTest, APathWithBackslashesLoadsAndIsCachedUnderTheCallersText) {
    WriteShop();
    Init();
    const std::string callers = root + "\\data\\list";
    ASSERT_NE(manager->LoadAsset<nlohmann::json>(callers), nullptr);
    EXPECT_TRUE(Log::Contains("[LoadAsset]: " + At("data/list")));
    EXPECT_TRUE(Log::Contains("[AssetManager]加入缓存:" + callers));
    EXPECT_NE(manager->queryCache(callers), nullptr);
    EXPECT_EQ(manager->queryCache(At("data/list")), nullptr);
}

}  // namespace
