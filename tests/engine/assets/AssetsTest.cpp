/*
 * Writes templates, data and scenes as JSON into a temporary asset folder and loads them through
 * the World's asset and scene services. The tests follow a file from its key to the built objects:
 * component loading, references by name, copies made from templates, nesting limits, caching, and
 * scene changes over several frames. A small test component, registered by the fixture, shows
 * which values arrived and how often an object woke.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/ObjectLoader.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TempAssets.h"

using namespace eng;

namespace {
// Stands in for a real component: it reads one number and one reference by name, and counts its
// awakenings.
struct Spinner : Component {
    float speed = 0;
    Ref<GameObject> target;
    int awoken = 0;
    void Load(const nlohmann::json& d, LoadContext& ctx) override {
        Component::Load(d, ctx);
        speed = jsonread::Float(d, "speed", 0);
        // Binds by object name; a name that matches no object makes the whole template fail, as
        // the BadRef case shows.
        ctx.BindObject(d, "target", target);
    }
    void Awake() override { ++awoken; }
    // Lets the reference follow a copy, so that the copy's target is its own Lid and not the
    // template's.
    void RemapRefs(const RefRemap& m) override { target.Remap(m); }
};

class AssetsTest : public ::testing::Test {
protected:
    // Must come before a template that uses the type is loaded, since unknown component types are
    // an error.
    AssetsTest() { ComponentRegistry::Register<Spinner>("Spinner"); }
    World world;
    testsupport::TempAssets files;
};

// The target is a child that is inactive, so binding has to find objects that are switched off.
const char* kBox = R"({"name": "Box", "tag": "MoveGround", "position": [1, 2, 3],
  "components": [{"type": "Spinner", "speed": 2.5, "target": "Lid"}],
  "children": [{"name": "Lid", "active": false}]})";
}  // namespace

TEST_F(AssetsTest, TemplateBuildsComponentsAndResolvesReferencesInEachCopy) {
    files.Write("templates", "Props/Box", kBox);
    GameObject* tpl = world.assets().LoadTemplate("Props/Box");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(GameObject::Find("Box"), nullptr) << "templates are not scene objects";
    EXPECT_EQ(tpl->GetComponent<Spinner>()->awoken, 0) << "templates never wake";

    GameObject* a = GameObject::Instantiate(*tpl);
    auto* s = a->GetComponent<Spinner>();
    EXPECT_EQ(s->awoken, 1);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    // Compares with the copy's own child, which a reference left on the template would not equal.
    EXPECT_EQ(s->target.get(), &a->transform().GetChild(0)->gameObject());
    EXPECT_FALSE(s->target->activeSelf());
    EXPECT_EQ(a->tag(), "MoveGround");
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
}

TEST_F(AssetsTest, AsyncLoadCompletesOnALaterFrameAndMissingKeyCompletesWithNone) {
    files.Write("templates", "Box", kBox);
    GameObject* made = nullptr;
    bool missingDone = false;
    // A marker that is never dereferenced: it is non-null, so the null seen later must come from
    // the callback.
    GameObject* missing = reinterpret_cast<GameObject*>(1);
    world.assets().InstantiateAsync("Box", {0, 5, 0}, Quaternion::Identity(), nullptr,
                                    [&](GameObject* g) { made = g; });
    world.assets().LoadTemplateAsync("Nope", [&](GameObject* g) {
        missing = g;
        missingDone = true;
    });
    EXPECT_EQ(made, nullptr);
    world.Tick(0.016f);
    ASSERT_NE(made, nullptr);
    // The position passed in replaces the template's own (1, 2, 3).
    EXPECT_EQ(made->transform().position(), Vector3(0, 5, 0));
    EXPECT_TRUE(missingDone);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(Log::Contains("Nope.json: cannot be opened"));
}

TEST_F(AssetsTest, BadFilesNameTheFileAndTheProblemAndLoadNothing) {
    struct Case {
        const char* key;
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"Broken", "{\"name\": ", "is not valid JSON"},
        {"Unknown", R"({"components": [{"type": "NoSuchThing"}]})", "unknown component type 'NoSuchThing'"},
        {"NoType", R"({"components": [{}]})", "has no type"},
        {"BadRef", R"({"components": [{"type": "Spinner", "target": "Ghost"}]})", "'Ghost' names no object"},
        {"BadKids", R"({"children": 3})", "must be a list"},
        {"Self", R"({"template": "Self"})", "includes itself"},
        {"NotObject", "[1, 2]", "must be a JSON object"},
    };
    for (const auto& c : cases) {
        // The key becomes the file name, which the log has to mention along with the problem.
        files.Write("templates", c.key, c.text);
        Log::Clear();
        EXPECT_EQ(world.assets().LoadTemplate(c.key), nullptr) << c.key;
        EXPECT_TRUE(Log::Contains(std::string(c.key) + ".json")) << c.key;
        EXPECT_TRUE(Log::Contains(c.problem)) << c.key;
    }
    EXPECT_EQ(world.assets().LoadTemplate("../outside"), nullptr);
    // Some of these cases fail after parsing, in the middle of building, so objects already made
    // must be removed again.
    EXPECT_EQ(world.objectCount(), 0u) << "a failed build leaves nothing behind";
}

TEST_F(AssetsTest, IncludedTemplatesCountIntoTheNestingLimit) {
    // Chain/N holds Chain/N+1 as its child; the last one is a plain object.
    auto writeChain = [&](const std::string& name, int length) {
        // Writes length + 1 files: those from 0 to length - 1 include the next one, and the last
        // ends the chain, length levels below the root.
        for (int i = 0; i < length; ++i)
            files.Write("templates", name + "/" + std::to_string(i),
                        R"({"children": [{"template": ")" + name + "/" + std::to_string(i + 1) + R"("}]})");
        files.Write("templates", name + "/" + std::to_string(length), R"({"name": "End"})");
    };
    writeChain("Short", 10);
    EXPECT_NE(world.assets().LoadTemplate("Short/0"), nullptr);

    // Puts the end of the chain one level beyond the limit.
    writeChain("Long", ObjectLoader::kMaxDepth + 1);
    Log::Clear();
    EXPECT_EQ(world.assets().LoadTemplate("Long/0"), nullptr);
    EXPECT_TRUE(Log::Contains("Long/0.json: template 'Long/1' could not be loaded"));
    EXPECT_TRUE(Log::Contains("nest too deeply"));

    // Loaded on its own first (64 levels below its root), then included one level down.
    EXPECT_NE(world.assets().LoadTemplate("Long/1"), nullptr);
    // Long/1 fits on its own at 64 levels; as a child its deepest object is at 65. The depth
    // inside an included template must therefore count even when that template has loaded before.
    files.Write("templates", "Wrap", R"({"children": [{"template": "Long/1"}]})");
    Log::Clear();
    EXPECT_EQ(world.assets().LoadTemplate("Wrap"), nullptr);
    EXPECT_TRUE(Log::Contains("Wrap.json: objects nest too deeply"));

    // A cycle over two files has to be recognised as such, and not merely run into the depth
    // limit.
    files.Write("templates", "Ping", R"({"children": [{"template": "Pong"}]})");
    files.Write("templates", "Pong", R"({"children": [{"template": "Ping"}]})");
    Log::Clear();
    EXPECT_EQ(world.assets().LoadTemplate("Ping"), nullptr);
    EXPECT_TRUE(Log::Contains("Ping.json: template 'Ping' includes itself"));
}

TEST_F(AssetsTest, DataAssetsAreCachedUntilReleased) {
    files.Write("data", "Dialogs", R"({"lines": ["你好"]})");
    JsonPtr a = world.assets().LoadData("Dialogs");
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)["lines"][0], "你好");
    EXPECT_EQ(world.assets().LoadData("Dialogs"), a);
    world.assets().Release("Dialogs");
    // The test still holds the old data, so its address cannot be used again and a different
    // pointer means a fresh load.
    EXPECT_NE(world.assets().LoadData("Dialogs"), a);
}

TEST_F(AssetsTest, AsyncSceneLoadHoldsAtNinetyPercentAndKeepsPersistentObjects) {
    files.Write("templates", "Box", kBox);
    files.Write("scenes", "Map_1", R"({"objects": [{"name": "PlayerBirthPosition", "position": [0, 1, 0]},
                                                   {"template": "Box", "name": "Crate"}]})");
    GameObject* old = GameObject::Create("OldThing");
    // A Ref turns false once its object is destroyed, so the test can ask about it after the scene
    // change, when a plain pointer would dangle.
    Ref<GameObject> oldRef = old;
    Ref<GameObject> keep = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keep.get());

    auto op = world.scenes().LoadSceneAsync("Map_1");
    // Set before the first frame, so the load cannot activate early. It then waits at 0.9 with the
    // old scene intact until this is allowed again.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&](AsyncOperation& o) { completed = o.succeeded(); });
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(oldRef);
    op->allowSceneActivation = true;
    world.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keep);
    EXPECT_EQ(world.activeScene().name(), "Map_1");
    // The name in the scene entry replaces the template's name, Box.
    ASSERT_NE(GameObject::Find("Crate"), nullptr);
    EXPECT_EQ(GameObject::Find("Crate")->GetComponent<Spinner>()->awoken, 1);
}

// A scene that fails to load is done but not succeeded, and the current objects stay. A newer
// request ends an older one at once, before a frame runs, and is then the one that takes effect.
TEST_F(AssetsTest, FailedOrSupersededSceneLoadKeepsTheCurrentScene) {
    files.Write("scenes", "Good", R"({"objects": [{"name": "G"}]})");
    files.Write("scenes", "Bad", R"({"objects": 5})");
    GameObject::Create("Here");
    auto bad = world.scenes().LoadSceneAsync("Bad");
    world.RunFrames(3);
    EXPECT_TRUE(bad->isDone());
    EXPECT_FALSE(bad->succeeded());
    EXPECT_NE(GameObject::Find("Here"), nullptr);

    auto first = world.scenes().LoadSceneAsync("Missing");
    auto second = world.scenes().LoadSceneAsync("Good");
    EXPECT_TRUE(first->superseded());
    EXPECT_TRUE(first->isDone());
    world.RunFrames(3);
    EXPECT_TRUE(second->succeeded());
    EXPECT_NE(GameObject::Find("G"), nullptr);
}
