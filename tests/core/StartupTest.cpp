// The start-up of the game across days and restarts.
#include "support/GameFixture.h"

#include <fstream>

#include "data/WantInfo.h"
#include "engine/assets/AssetManager.h"
#include "net/AppConfig.h"

namespace {

// Starts the whole game under a fixed clock and checks what each start leaves in the settings, the
// game data, the save file and the hub. Boot() makes the first start; StartOn() moves the clock
// and restarts, so a test can walk through several days. State passes from one start to the next
// through the saved files, which is why tests save what they change before they restart.
class StartupTest : public GameFixture {
protected:
    GameSettings& S() { return GameSettings::Get(); }
    // An id that is not in TaskData reads as not done, so a false result does not prove that the
    // task exists.
    bool TaskDone(int id) {
        const AchievementInfo* t = Achievements::Find(S().TaskData, id);
        return t && t->Completed == 1;
    }
    // Starts the game on the given local day at 10:00.
    void StartOn(int year, int month, int day, int hour = 10) {
        // The clock has to be moved before the restart, because the start compares it with the
        // last play time to decide whether a new day has begun.
        SetLocalNow(eng::DateTime(year, month, day, hour, 0, 0));
        Restart();
    }
};

TEST_F(StartupTest, TheFirstStartMakesANewGameAndRunsTheDayRules) {
    Boot();
    EXPECT_TRUE(gc().startup().completed());
    EXPECT_TRUE(gc().isFirstLoginToday);
    EXPECT_EQ(S().GameDay, 1);
    EXPECT_EQ(S().ConGameDay, 1);
    EXPECT_EQ(S().LastPlayDateTime, eng::WallClock::Now());
    EXPECT_EQ(character().Mood, static_cast<int>(Mood::Happy));
    EXPECT_EQ(TextOf(ui().MoodText), "（高兴）") << "the hub shows the mood the character has";
    EXPECT_TRUE(std::filesystem::exists(SaveConfig::Get().SavePath().string() + ".bak"));
    EXPECT_FALSE(ui().OnStartGameBtnClick.IsDefault());
    EXPECT_EQ(GameControl::curSceneName, "MainScene");
}

TEST_F(StartupTest, TheAssetServiceStandsReadyOnTheBootObjectInItsDevelopmentMode) {
    Boot();
    eng::AssetManager* service = eng::AssetManager::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(&service->gameObject(), eng::GameObject::Find("Boot"));
    EXPECT_EQ(AppConfig::CurrentLoadMode(), 0);
    EXPECT_EQ(AppConfig::Get().AssetRoot(), AppConfig::Get().EditorPlatformRoot());
}

TEST_F(StartupTest, ASecondStartOnTheSameDayChangesNoDayCounter) {
    Boot();
    // Saved before the restart, so the 4 expected below has passed through the settings file.
    S().TodayAdsPlay = 4;
    GameSettings::SaveAdCounters();
    StartOn(2024, 5, 20, 22);
    EXPECT_FALSE(gc().isFirstLoginToday);
    EXPECT_EQ(S().GameDay, 1);
    EXPECT_EQ(S().TodayAdsPlay, 4);
}

TEST_F(StartupTest, ConsecutiveDaysCountAndReportTheirTask) {
    Boot();                     // 2024-05-20
    StartOn(2024, 5, 21, 23);   // the next day
    EXPECT_EQ(S().ConGameDay, 2);
    EXPECT_FALSE(TaskDone(7));
    StartOn(2024, 5, 22, 1);    // the third day, just after midnight
    EXPECT_EQ(S().ConGameDay, 3);
    EXPECT_TRUE(TaskDone(7));
    EXPECT_EQ(S().GameDay, 3);
    StartOn(2024, 5, 25);       // three days later: a new run
    EXPECT_EQ(S().ConGameDay, 1);
    StartOn(2025, 5, 25);       // the same day of the year, a year on
    EXPECT_TRUE(gc().isFirstLoginToday);
    EXPECT_EQ(S().ConGameDay, 1);
    // GameDay counts days played, not days passed: 20, 21, 22 and 25 May 2024 and 25 May 2025 make
    // 5, while the run in ConGameDay fell back to 1 twice.
    EXPECT_EQ(S().GameDay, 5);
}

TEST_F(StartupTest, AClockSetBackIsNoFirstLogin) {
    Boot();
    StartOn(2024, 5, 10);
    EXPECT_FALSE(gc().isFirstLoginToday);
    EXPECT_EQ(S().GameDay, 1);
}

TEST_F(StartupTest, AnOpenWishGetsTenMoreMinutesAndANewDayClearsIt) {
    Boot();
    WantInfo wish = WantInfo::CreateWant(0);
    wish.IsDone = 0;
    GameData::Get().Want = wish;
    SaveLoadManager::Instance()->SaveWant();
    StartOn(2024, 5, 20, 18);
    EXPECT_EQ(GameData::Get().Want.IsDone, 0);
    // The deadline is counted from the new start at 18:00, so it becomes 18:10 whatever was saved
    // at 10:00.
    EXPECT_EQ(GameData::Get().Want.DeadlineTime, eng::WallClock::Now().AddMinutes(10));
    StartOn(2024, 5, 21);
    EXPECT_EQ(GameData::Get().Want.WantKind, -1);
    EXPECT_EQ(GameData::Get().Want.IsDone, 1);
}

TEST_F(StartupTest, OfflineTheGameGoesOnAfterItsNotice) {
    // Must be in place before Boot(), since the notice is raised during the start itself.
    eng::Platform::Install(std::make_unique<eng::NullReachability>())->Set(eng::Reachability::Status::NotReachable);
    Boot();
    EXPECT_EQ(TipsText(), "没有网络连接，已进入离线模式，部分功能不可用。");
    EXPECT_TRUE(eng::Log::Contains("没有网络"));
    EXPECT_TRUE(gc().startup().completed());
    EXPECT_FALSE(ui().OnStartGameBtnClick.IsDefault());
}

TEST_F(StartupTest, ADamagedSaveOffersTheBackupAndKeepsThePlayersData) {
    Boot();
    character().Coins = 777;
    SaveLoadManager::Instance()->SavePlayerData();
    // The backup is made after the save, so it holds the 777 coins looked for at the end.
    SaveLoadManager::Instance()->CreateBackup();
    world.reset();
    std::ofstream(SaveConfig::Get().SavePath(), std::ios::trunc) << "not a save";
    world = std::make_unique<eng::World>();
    // Game data and settings are reached through static accessors and outlive the world. Without
    // these resets the old coins could still be in memory when the damaged file is read.
    GameData::Reset();
    GameSettings::Reset();
    Boot();
    EXPECT_EQ(TipsText(), "存档文件已损坏，无法读取。\n是否从备份恢复存档？");
    // No start handler is attached while the question is open, so the player cannot enter the game
    // with unread data.
    EXPECT_TRUE(ui().OnStartGameBtnClick.IsDefault());
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "从备份恢复存档完毕，请重新进入游戏吧！");
    EXPECT_EQ((*FileOnDisk().Get<eng::IntArrayList>("PlayerData"))[0][1], 777);
}

}  // namespace
