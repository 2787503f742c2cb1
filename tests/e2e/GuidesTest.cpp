// First-time prompts show once per installation, across restarts; level guides
// come from the map's guide button, after a forced advert the first time.
#include "core/FirstTimeTips.h"
#include "core/LevelGuideControl.h"
#include "support/GameFixture.h"

namespace {

// Drives the first-time prompts and the level guides through clicks, and checks both the objects
// under the tip root and the flags in the settings file. SetUp marks the practice course as done
// in the live settings, so a test can open and close the map without leaving the hub. Restart
// divides a test into two runs, and what holds after it must have come from storage.
class GuidesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        S().FirstGuide.BabySceneDone =
            1;  // closing the map's prompt would start the practice course
    }
    static GameSettings& S() { return GameSettings::Get(); }
    static bool Placed(const std::string& name) {
        // An object that does not exist gives false, and so does one that hangs anywhere but
        // directly under the tip root.
        eng::GameObject* go = eng::GameObject::Find(name);
        return go && go->transform().parent() == UIManager::Instance()->TopTipUIRoot.transform();
    }
    // The guide flags as the settings file holds them.
    static eng::IntList StoredFlags() {
        // A new SaveFile is opened for each call, so the result is what has been written, not the
        // flags in memory. A file without the entry gives an empty list.
        eng::SaveFile file(SaveConfig::Get().SettingsPath(), SaveConfig::Get().Options());
        return file.Get<eng::IntList>("FirstGuide").value_or(eng::IntList{});
    }
    void OpenMap() { ASSERT_TRUE(Click("StartGameBtn")); }
    void CloseMap() { ASSERT_TRUE(Click("MapPanelCloseBtn")); }
};

TEST_F(GuidesTest, TheMapsPromptShowsOnceAcrossARestart) {
    OpenMap();
    ASSERT_TRUE(Placed("FirstTips"));
    ASSERT_TRUE(Click("FirstTipsBtn", 0.1f));
    EXPECT_EQ(eng::GameObject::Find("FirstTips"), nullptr);
    // Index 0 is the flag of the map's prompt. It has to be stored once the prompt is closed,
    // because the restart below relies on it.
    EXPECT_EQ(StoredFlags().at(0), 1);
    CloseMap();
    OpenMap();
    EXPECT_EQ(eng::GameObject::Find("FirstTips"), nullptr);

    Restart();
    S().FirstGuide.BabySceneDone = 1;
    OpenMap();
    EXPECT_EQ(eng::GameObject::Find("FirstTips"), nullptr);
}

TEST_F(GuidesTest, TheBackpackAndMoodPromptsShowOnceAcrossARestart) {
    FirstTimeTips::ShowFirstPackageTips();
    FirstTimeTips::ShowFirstDepressiveTips();
    Run(0.1f);
    ASSERT_TRUE(Placed("FirstPackageTips"));
    ASSERT_TRUE(Placed("FirstDepressiveTips"));
    int clicks = 0;
    UIManager::ClickSound() = [&] { ++clicks; };
    ASSERT_TRUE(Click("FirstDepressiveTipsBtn", 0.1f));
    ASSERT_TRUE(Click("FirstPackageTipsBtn", 0.1f));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(eng::GameObject::Find("FirstPackageTips"));
    EXPECT_FALSE(eng::GameObject::Find("FirstDepressiveTips"));
    const eng::IntList flags = StoredFlags();
    EXPECT_EQ(flags.at(1), 1) << "the backpack prompt's flag";
    EXPECT_EQ(flags.at(5), 1) << "the depressive prompt's flag";

    FirstTimeTips::ShowFirstPackageTips();
    Restart();
    FirstTimeTips::ShowFirstPackageTips();
    FirstTimeTips::ShowFirstDepressiveTips();
    Run(0.1f);
    EXPECT_FALSE(eng::GameObject::Find("FirstPackageTips"));
    EXPECT_FALSE(eng::GameObject::Find("FirstDepressiveTips"));
    // The hook holds a reference to the local counter, so it is emptied while the counter still
    // exists.
    UIManager::ClickSound() = nullptr;
}

TEST_F(GuidesTest, TheMapsGuideButtonShowsTheShownLevelsGuideAfterOneForcedAdvert) {
    // With the map's prompt marked as shown, the map opens without it and its buttons can be
    // clicked straight away.
    S().FirstGuide.FirstTipsShown = 1;
    OpenMap();
    ASSERT_TRUE(Click("MapRightBtn", 0.1f));
    ASSERT_EQ(gc().curMapPage, 1);
    ASSERT_TRUE(Click("LevelGuideBtn", 0.1f));
    ASSERT_TRUE(Placed("LevelGuide1"));
    EXPECT_EQ(eng::Log::Count("ForceAd"), 1u);
    Run(2.1f);
    ASSERT_TRUE(Click("HubCanvas/TopTipUIRoot/LevelGuide1/Window/NextPageBtn", 0.1f));
    ASSERT_TRUE(Click("HubCanvas/TopTipUIRoot/LevelGuide1/Window/ConfirmBtn", 0.1f));
    EXPECT_FALSE(eng::GameObject::Find("LevelGuide1"));
    // The log count is cumulative, so a second advert for this guide would raise it to 2.
    ASSERT_TRUE(Click("LevelGuideBtn", 0.1f));
    EXPECT_TRUE(Placed("LevelGuide1"));
    EXPECT_EQ(eng::Log::Count("ForceAd"), 1u) << "once per level and run";
    eng::GameObject::Destroy(eng::GameObject::Find("LevelGuide1"));
    Run(0.1f);

    // Level 3 is unlocked first so that the answer concerns its missing guide and not a lock. Page
    // 4 below stays locked and gets the other message.
    GameData::Get().Levels.at(3).Unlocked = 1;
    gc().curMapPage = 3;
    ASSERT_TRUE(Click("LevelGuideBtn"));
    EXPECT_EQ(TipsText(), "当前关卡没有提示信息！");
    ASSERT_TRUE(Click("ConfirmBtn"));
    gc().curMapPage = 4;  // locked in a new game
    ASSERT_TRUE(Click("LevelGuideBtn"));
    EXPECT_EQ(TipsText(), "请先解锁关卡！");
    EXPECT_FALSE(eng::GameObject::Find("LevelGuide4"));
}

}  // namespace
