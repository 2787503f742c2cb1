/*
 * Checks which music a scene plays: a carried music item can replace the scene's own clip by a
 * file from the user's folder or by a track of the game. The fixture points UserMusic at a
 * temporary folder, names a scene that takes replacements and sets a music volume of 0.5. A test
 * then carries items and places files before it calls MakeScene, because the choice is made once
 * the scene's music object runs. The results are read from the audio source, the clip cache and
 * the log. UserMusic and the scene name are global state, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LevelFixture.h"
#include "data/ItemRecord.h"
#include "engine/audio/AudioSystem.h"
#include "play/GameSound.h"
#include "play/MusicSelection.h"
#include "play/SceneBGM.h"
#include "play/UserMusic.h"

namespace fs = std::filesystem;

namespace {
ItemRecord Item(int id) {
    ItemRecord r;
    r.Id = id;
    r.Count = 1;
    return r;
}
}  // namespace

TEST(MusicSelectionTest, FirstCarriedMusicItemDecides) {
    struct Case {
        std::vector<int> ids;
        std::optional<std::string> track;
    } cases[] = {
        {{}, std::nullopt},
        {{1000001, 2000122}, "2"},
        {{2000123, 2000121}, "3"},
        {{2000121}, "1"},
        {{2000120, 2000124}, std::nullopt},
    };
    // Ids that are not music items are skipped: 1000001 is passed over and 2000122 gives "2". With
    // two music items the earlier one decides, so 2000123 before 2000121 gives "3". Both 2000120
    // and 2000124 lie just outside the range and give nothing.
    for (const Case& c : cases) {
        std::vector<ItemRecord> items;
        for (int id : c.ids) items.push_back(Item(id));
        EXPECT_EQ(MusicSelection::TrackFor(items), c.track) << c.ids.size();
    }
    EXPECT_TRUE(MusicSelection::TakesReplacement("Map_12"));
    EXPECT_FALSE(MusicSelection::TakesReplacement("MainScene"));
}

// The members are public because the file callbacks in the case table reach them through a plain
// SceneBGMTest reference, which protected access would not allow.
class SceneBGMTest : public LevelFixture {
public:
    void SetUp() override {
        LevelFixture::SetUp();
        // The reset comes before the folder is assigned; the other way round it could throw the
        // temporary folder away again.
        UserMusic::Reset();
        UserMusic::Get().Folder = music.path();
        GameControl::curSceneName = "Map_3";
        sound = eng::GameObject::Create("Sound")->AddComponent<GameSound>();
        sound->BGMVolume = 0.5f;
    }
    void TearDown() override {
        UserMusic::Reset();
        GameControl::curSceneName.clear();
        LevelFixture::TearDown();
    }

    eng::AudioClipCache& clips() { return world->GetSystem<eng::AudioSystem>()->clips(); }

    // Items are appended, so the order of the calls decides which music item comes first.
    void Carry(int id) { GameData::Get().SelfItems.push_back(Item(id)); }

    // The copy's file name is the track number a music item asks for, and its stem is also the
    // name the loaded clip reports.
    void Copy(const char* asset, const std::string& name) {
        fs::copy_file(world->assets().root() / "audio" / asset, music / name);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(music / name, std::ios::binary) << bytes;
    }

    // The scene's music object with its own clip at the editor volume.
    SceneBGM& MakeScene(float volume = 0.4f) {
        eng::GameObject* go = eng::GameObject::Create("BGM");
        // The member is overwritten for each new scene, so Playing() and the volume checks refer
        // to the latest one.
        source = go->AddComponent<eng::AudioSource>();
        // Clip and volume are set before the SceneBGM component is added, so it finds the scene's
        // own music already in place as its fallback.
        source->set_clip(clips().Get("Music/Level"));
        source->set_volume(volume);
        SceneBGM* bgm = go->AddComponent<SceneBGM>();
        bgm->delayPlayTime = 0.5f;
        return *bgm;
    }
    std::string Playing() const { return source->clip() ? source->clip()->name() : ""; }

    testing_support::TempFolder music;
    GameSound* sound = nullptr;
    eng::AudioSource* source = nullptr;
};

TEST_F(SceneBGMTest, WithoutAMusicItemTheScenePlaysItsOwnClipAfterItsDelay) {
    MakeScene();
    // 0.3 s is short of the 0.5 s delay, and the following run brings the total to 0.7 s, past it.
    Run(0.3f);
    EXPECT_FALSE(source->isPlaying());
    Run(0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Playing(), "Level");
    EXPECT_EQ(sound->curBGM.get(), source);
    // The volume heard is the music setting times the source's own volume: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(source->volume(), 0.5f * 0.4f);
}

// A replacement plays at a base volume of 1, giving 0.5, while the scene's own clip keeps 0.4,
// giving 0.2. The volume thus confirms the choice independently of the clip name. A broken mp3
// leads back to the scene's own music, even with a good wav beside it.
TEST_F(SceneBGMTest, TrackSourcesAndFallbacks) {
    struct Case {
        const char* name;
        int item;
        std::function<void(SceneBGMTest&)> files;
        std::string clip;
        float baseVolume;
        eng::AudioFormat format = eng::AudioFormat::Mp3;
    } cases[] = {
        {"mp3 before wav", 2000121,
         [](SceneBGMTest& t) { t.Copy("Music/Hub.mp3", "1.mp3"), t.Copy("Effects/Kick.wav", "1.wav"); }, "1", 1},
        {"wav alone", 2000121, [](SceneBGMTest& t) { t.Copy("Effects/Kick.wav", "1.wav"); }, "1", 1, eng::AudioFormat::Wav},
        {"no file: the game's track", 2000122, [](SceneBGMTest&) {}, "BGM_2", 1},
        {"broken mp3: own music, no wav", 2000121,
         [](SceneBGMTest& t) { t.Write("1.mp3", "not music"), t.Copy("Effects/Kick.wav", "1.wav"); }, "Level", 0.4f},
        {"not the scene: own music", 0, [](SceneBGMTest&) { GameControl::curSceneName = "MainScene"; }, "Level",
         0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous case would change the choice, so the folder is emptied and then
        // made again, since the copies need it to exist.
        fs::remove_all(music.path());
        fs::create_directories(music.path());
        GameData::Get().SelfItems.clear();
        sound->audioVolumeDic.clear();
        GameControl::curSceneName = "Map_3";
        // This id is no music item. Carrying it first checks in each case that the search goes on
        // to the next item.
        Carry(2000120);
        if (c.item) Carry(c.item);
        else Carry(2000123);
        // Runs after the scene name has been reset, because the last case overwrites that name,
        // and before MakeScene, so that files and name are in place when the choice is made. That
        // case carries item 2000123, so the scene name alone blocks the replacement.
        c.files(*this);
        SceneBGM& bgm = MakeScene();
        Run(1);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(Playing(), c.clip);
        EXPECT_EQ(source->clip()->format(), c.format);
        EXPECT_FLOAT_EQ(source->volume(), 0.5f * c.baseVolume);
        // The frame after Destroy lets the old music object go before the next case builds its
        // own.
        eng::GameObject::Destroy(&bgm.gameObject());
        world->RunFrames(1);
    }
}

TEST_F(SceneBGMTest, OversizedUserFileIsRefusedAndTheScenesOwnMusicPlays) {
    Copy("Music/Hub.mp3", "3.mp3");
    // The limit is lowered to 100 bytes so that an ordinary music file exceeds it and no huge file
    // is needed.
    UserMusic::Get().MaxFileBytes = 100;
    Carry(2000123);
    MakeScene();
    Run(1);
    EXPECT_EQ(Playing(), "Level");
    EXPECT_TRUE(eng::Log::Contains("file too large"));
}

TEST_F(SceneBGMTest, ReleasesOnlyTheClipItLoadedItself) {
    // The game's track, loaded by the scene: released with it.
    Carry(2000122);
    SceneBGM& a = MakeScene();
    Run(1);
    EXPECT_EQ(Playing(), "BGM_2");
    eng::GameObject::Destroy(&a.gameObject());
    world->RunFrames(1);
    // The game's track was not cached before the scene asked for it, so it leaves the cache with
    // the scene. The level's clip was fetched by the fixture and has to stay.
    EXPECT_FALSE(clips().Has("Music/BGM_2"));
    EXPECT_TRUE(clips().Has("Music/Level"));

    // A track somebody else holds in the cache stays there.
    clips().Get("Music/BGM_2");
    // This time the track is in the cache before the scene starts, so the scene does not count as
    // its loader and must leave it alone.
    SceneBGM& b = MakeScene();
    Run(1);
    eng::GameObject::Destroy(&b.gameObject());
    world->RunFrames(1);
    EXPECT_TRUE(clips().Has("Music/BGM_2"));

    // A user file never goes through the cache.
    GameData::Get().SelfItems.clear();
    Carry(2000121);
    Copy("Effects/Kick.wav", "1.wav");
    SceneBGM& c = MakeScene();
    Run(1);
    EXPECT_EQ(Playing(), "1");
    eng::GameObject::Destroy(&c.gameObject());
    world->RunFrames(1);
    EXPECT_TRUE(clips().Has("Music/Level"));
    EXPECT_TRUE(clips().Has("Music/BGM_2"));
}

TEST(UserMusicTest, DefaultFolderLiesUnderTheUsersMusicFolder) {
    const char* old = std::getenv("XDG_MUSIC_DIR");
    // The text is copied because the pointer from getenv may become invalid once the variable is
    // changed.
    std::string saved = old ? old : "";
    setenv("XDG_MUSIC_DIR", "/tmp/tunes", 1);
    EXPECT_EQ(UserMusic::DefaultFolder(), fs::path("/tmp/tunes/colakick/BGM"));
    unsetenv("XDG_MUSIC_DIR");
    EXPECT_EQ(UserMusic::DefaultFolder().filename(), "BGM");
    EXPECT_NE(UserMusic::DefaultFolder().string().find("Music/colakick/BGM"), std::string::npos);
    // Restores the variable if it was set before; if it was not, the unsetenv above has already
    // left the right state.
    if (old) setenv("XDG_MUSIC_DIR", saved.c_str(), 1);
}
