// The ways out of the hub and the game: web links, the group number, the side
// scenes, the practice course's exit, a level left for the hub falling silent,
// and the quit after a restored backup.
#include "core/SceneEntries.h"
#include "engine/audio/AudioSource.h"
#include "net/AppConfig.h"
#include "play/GameSound.h"
#include "support/AssetsWithout.h"
#include "support/GameFixture.h"
#include "ui/ChildParts.h"

namespace {

// Clicks through the running hub and a level, then checks what each way out leaves behind: opened
// addresses, clipboard text, tips, the scene reached, saved flags and quit requests. Opened() and
// Life() reach the null platform services, which record a request instead of carrying it out, so
// tests can compare lists and counts. HubUsable() is the condition to wait for before the hub is
// used again after a failed load or a return from a level. AppConfig is shared by all tests here,
// so it is reset before booting and again on teardown.
class ExitsAndLinksTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        AppConfig::Reset();
        Boot();
    }
    void TearDown() override {
        // A test may overwrite addresses in the shared config, as the one on refused addresses
        // does; without this they would outlive it.
        AppConfig::Reset();
        GameFixture::TearDown();
    }
    void OpenSettings() { ASSERT_TRUE(Click("GameSettingBtn")); }
    static const std::vector<std::string>& Opened() {
        // The cast is unchecked: it holds only while the platform's link opener really is the null
        // one.
        return static_cast<eng::NullLinkOpener&>(eng::Platform::linkOpener()).opened();
    }
    static eng::NullAppLifetime& Life() {
        return static_cast<eng::NullAppLifetime&>(eng::Platform::appLifetime());
    }
    // The hub is usable again: no blocker, no loading screen, its buttons shown.
    bool HubUsable() {
        return ui().StopTouchCount() == 0 && !ui().IsLoading() && Active("StartGameBtn");
    }
};

TEST_F(ExitsAndLinksTest, TheLinkButtonsOpenTheirPagesAndTheGroupNumberIsCopied) {
    OpenSettings();
    ASSERT_TRUE(Click("SponsorBtn", 0.1f));
    ASSERT_TRUE(Click("GameDownloadBtn", 0.1f));
    ASSERT_TRUE(Click("GameForumBtn", 0.1f));
    const AppConfig& config = AppConfig::Get();
    // The list is compared in order, so the three clicks above must stay in the sequence sponsor,
    // download, forum.
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{config.SponsorPageUrl, config.StorePageUrl, config.StoreTopicUrl}));
    EXPECT_TRUE(eng::Log::Contains("打开链接: " + config.StoreTopicUrl));
    auto* group =
        uichild::Part<eng::Text>(ui().GameSettingPanel.gameObject(), "GameAbout/OfficalQQGroupNum");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(), "官方玩家群：" + config.PlayerGroupNumber);

    ASSERT_TRUE(Click("CopyQQGroupNumBtn"));
    EXPECT_EQ(eng::Platform::clipboard().GetText(), config.PlayerGroupNumber);
    EXPECT_EQ(TipsText(), "群号码复制成功！");
}

TEST_F(ExitsAndLinksTest, OnlyHttpAndHttpsAddressesAreOpened) {
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "https://host/a b",
                            "http://x;rm -rf ~", "ftp://host/file", ""}) {
        AppConfig::Get().SponsorPageUrl = bad;
        // Each address is tried by both routes: passed in directly, and read from the config by
        // the button's handler.
        gc().OpenLink(bad);
        ui().OnSponsorBtnClick();
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(gc().OpenLink("https://colakick.example/a?b=1#c"));
    // Exactly one entry: the accepted address was recorded and none of the refused ones before it.
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(ExitsAndLinksTest, SideScenesThatCannotLoadGiveTheHubBackAndKeepTheTicket) {
    testsupport::AssetsWithout missing({"scenes/ChessScene.json", "scenes/PreciousScene.json"});
    ASSERT_TRUE(Click("ChessBtn"));
    EXPECT_EQ(TipsText(), "场景加载失败！");
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(RunUntil([this] { return HubUsable(); }, 3));

    gc().backpack().AddToBackpackById(SceneEntries::CoinSceneTicketId, 2);
    ItemRecord ticket = ItemRecord::CreateItem(SceneEntries::CoinSceneTicketId, 1);
    // True means only that entry has begun; the load fails afterwards, and the count must still be
    // 2, not 1.
    EXPECT_TRUE(gc().EnterItemScene(ticket));
    Run(0.5f);
    EXPECT_EQ(TipsText(), "场景加载失败！");
    EXPECT_EQ(gc().backpack().FindInBackpack(SceneEntries::CoinSceneTicketId)->Count, 2);
    EXPECT_FALSE(gc().EnterItemScene(ItemRecord::CreateItem(2000101, 1))) << "not a scene ticket";
}

TEST_F(ExitsAndLinksTest, LeavingThePracticeCourseAsksFirstUntilItWasDone) {
    GameSettings::Get().FirstGuide.BabySceneDone = 1;  // to reach a level through the map
    CarryCola();
    EnterLevelFromMap(1);
    ASSERT_TRUE(WaitForControl());
    // Cleared only once the level is running, so that the exit finds the course not done and asks.
    GameSettings::Get().FirstGuide.BabySceneDone = 0;
    ui().BabySceneExitBtn.SetActive(true);  // as the practice course shows it
    ASSERT_TRUE(Click("BabySceneExitBtn"));
    EXPECT_EQ(TipsText(), "为了更好的游戏体验，强烈建议先通关此教程！\n是否仍要退出？");
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_EQ(GameSettings::Get().FirstGuide.BabySceneDone, 1);
    // Reads the file itself rather than the settings in memory. Entry 6 of the list is the
    // practice course flag; if the key is absent, the ten-entry fallback keeps that index valid.
    eng::SaveFile settings(SaveConfig::Get().SettingsPath(), SaveConfig::Get().Options());
    EXPECT_EQ(settings.Get<eng::IntList>("FirstGuide").value_or(eng::IntList(10)).at(6), 1)
        << "saved at once";

    ASSERT_TRUE(RunUntil([this] { return HubUsable(); }));
    EnterLevelFromMap(1);
    ASSERT_TRUE(WaitForControl());
    ui().BabySceneExitBtn.SetActive(true);
    ASSERT_TRUE(Click("BabySceneExitBtn"));
    // No question this time, because the first exit left the flag at 1.
    EXPECT_EQ(TipsText(), "");
    ASSERT_TRUE(WaitForScene("MainScene")) << "once done, the exit leaves at once";
}

TEST_F(ExitsAndLinksTest, LeavingALevelForTheHubStopsItsSoundsAtOnce) {
    CarryCola();
    EnterLevelFromMap(1);
    ASSERT_TRUE(WaitForControl());
    ASSERT_TRUE(Click("GamingSettingBtn"));
    GameSound& sound = *GameSound::Instance();
    sound.PlaySound(sound.warningSound.get(), true, 1);
    // Without this, the later check for silence would also pass for a sound that never started.
    ASSERT_TRUE(sound.warningSound->isPlaying());
    ASSERT_TRUE(eng::UiDriver::Click("BackMainBtn"));
    ASSERT_TRUE(RunUntil([this] { return ui().IsLoading(); }, 1));
    // Checked while the loading screen is up, before the wait for the hub, so the sound must stop
    // on leaving and not on arrival.
    EXPECT_FALSE(sound.warningSound->isPlaying());
    ASSERT_TRUE(WaitForScene("MainScene"));
}

TEST_F(ExitsAndLinksTest, RestoringTheBackupFromTheCommandFieldEndsTheGameBehindTheBlocker) {
    ASSERT_TRUE(SaveLoadManager::Instance()->CreateBackup());
    character().Coins = 777;
    // 777 has to reach the save file; otherwise the restart would drop it even if nothing had been
    // restored.
    SaveLoadManager::Instance()->SavePlayerData();
    OpenSettings();
    ASSERT_TRUE(eng::UiDriver::EndEdit("CommandInput", "/RestoreFromBackup"));
    Run(0.6f);
    EXPECT_EQ(TipsText(), "是否从备份恢复存档？\n(注意：备份为昨天的存档)");
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "从备份恢复存档完毕，请重新进入游戏吧！");
    // The first confirm restores; the quit is requested only when the second message is confirmed.
    EXPECT_EQ(Life().quitRequests(), 0);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(Life().quitRequests(), 1);
    // The null lifetime just counts the request and the game runs on, so the blocker must still be
    // up here.
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    Restart();
    EXPECT_NE(character().Coins, 777) << "the backup was restored";
}

}  // namespace
