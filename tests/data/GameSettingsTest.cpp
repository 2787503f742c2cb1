/*
 * Checks how GameSettings moves between memory and the settings file: defaults on a first run,
 * missing or damaged content, a full round trip, and the daily limit on redeem attempts. Most
 * tests write through one side and look at the other, either by loading a file they prepared or by
 * opening the file anew with OnDisk(). The settings are one shared object, so Reset() stands for a
 * restart where a test must show that a value came from disk.
 */
#include "data/GameSettings.h"

#include <fstream>

#include "DataFixture.h"

namespace {

using GameSettingsTest = DataFixture;

// Opens the settings file as the next start would.
eng::SaveFile OnDisk() { return eng::SaveFile(SaveConfig::Get().SettingsPath(), SaveConfig::Get().Options()); }

TEST_F(GameSettingsTest, AFirstRunWritesEveryKeyWithTheDefaults) {
    GameSettings::LoadAllSettings();
    // Opened separately from the settings' own file object, so the checks see what was really
    // written.
    eng::SaveFile file(SaveConfig::Get().SettingsPath(), SaveConfig::Get().Options());
    ASSERT_EQ(file.Status(), eng::SaveFileStatus::Ok);
    for (const char* key :
         {"Resolution", "Shadow", "FPS", "SAC", "SAT", "TutorialFinish", "SimpleTutorialFinish", "FastStart",
          "PostEffect", "GameDay", "ConGameDay", "LastPlayDateTime", "RecoverHeartCount", "RecoverEnergyCount",
          "ColorChangeCount", "TaskData", "CokeCollection", "AdsPlay", "TodayCoinAdsPlayCount", "TodayAdsPlay",
          "AdsClick", "EveryDayGift", "UsedGameKey", "WaterDieCount", "WantCompleteCount", "LastAddGamePlayDate",
          "ServerAppVersion", "Inverse", "BGMVolume", "EffectVolume", "TasksGift", "FirstGuide", "LevelGuide",
          "SimpleLevelGuide", "FreeRecoverCount", "LevelDifficulty"})
        EXPECT_TRUE(file.Has(key)) << key;
    // The list above holds 36 names, so an equal size shows that no other key is written. A new
    // setting has to be added to the list and to this number.
    EXPECT_EQ(file.Values().size(), 36u);
    EXPECT_FALSE(file.Has("GameKeyInputCount"));
    EXPECT_EQ(file.Get<int>("Resolution"), 80);
    EXPECT_EQ(file.Get<float>("BGMVolume"), 1.0f);
    EXPECT_EQ(file.Get<int>("ConGameDay"), 1);
    EXPECT_EQ(file.Get<std::string>("ServerAppVersion"), kAppVersion);
    EXPECT_EQ(file.Get<eng::DateTime>("LastPlayDateTime"), eng::WallClock::Now());
    EXPECT_EQ(file.Get<eng::IntList>("FirstGuide"), eng::IntList(10, 0));
    EXPECT_EQ(file.Get<eng::IntList>("LevelGuide"), eng::IntList(16, 0));
    // The file holds rows for completed tasks only, so it starts empty, while the table in memory
    // has all 21 tasks.
    EXPECT_EQ(file.Get<eng::IntArrayList>("TaskData"), eng::IntArrayList{});
    EXPECT_EQ(settings().TaskData.size(), 21u);
    EXPECT_EQ(settings().TaskData[1].Id, 25);
}

TEST_F(GameSettingsTest, AMissingKeyKeepsItsDefaultAndTheOthersLoad) {
    {
        // The inner scope ends this file object before LoadAllSettings() reads the same path.
        eng::SaveFile file = OnDisk();
        file.Set("Shadow", 0);
        file.Set("GameDay", 12);
        file.Set("EffectVolume", 0.5f);
        file.Set("UsedGameKey", eng::TextList{"ABC"});
    }
    GameSettings::LoadAllSettings();
    EXPECT_EQ(settings().Shadow, 0);
    EXPECT_EQ(settings().GameDay, 12);
    EXPECT_EQ(settings().EffectVolume, 0.5f);
    EXPECT_EQ(settings().UsedGameKey, (std::vector<std::string>{"ABC"}));
    // Neither Resolution nor ConGameDay was put into the file, so both show their defaults.
    EXPECT_EQ(settings().Resolution, 80);
    EXPECT_EQ(settings().ConGameDay, 1);
    EXPECT_TRUE(eng::Log::Contains("游戏天数：12"));
    EXPECT_FALSE(eng::Log::Contains("连续游戏天数："));
    EXPECT_TRUE(eng::Log::Contains("没有完成的任务"));
    EXPECT_EQ(settings().LevelGuide.size(), 16u);
}

TEST_F(GameSettingsTest, EveryKeyRoundTrips) {
    GameSettings& s = settings();
    s.Resolution = 65, s.Shadow = 0, s.FPS = 0, s.FastStart = 1, s.PostEffect = 1, s.Inverse = 2;
    s.BGMVolume = 0.3f, s.EffectVolume = 0.7f, s.LevelDifficulty = 0, s.TutorialFinish = 1;
    s.SimpleTutorialFinish = 1, s.FirstGuide.MapTipsShown = 1, s.FirstGuide.ItemDetailTips = 2;
    s.LevelGuide = {1, 0, 1}, s.SimpleLevelGuide = {0, 1};
    s.GameDay = 4, s.ConGameDay = 3, s.LastAddGamePlayDate = eng::DateTime(2024, 5, 1);
    s.ServerAppVersion = "2.0", s.RecoverHeartCount = 1, s.RecoverEnergyCount = 2, s.FreeRecoverCount = 3;
    s.ColorChangeCount = 4, s.WaterDieCount = 5, s.WantCompleteCount = 6, s.CokeCollection = {{1001100, 2}};
    s.TasksGift = {9}, s.AdsPlay = 11, s.AdsClick = 12, s.TodayAdsPlay = 13, s.TodayCoinAdsPlayCount = 14;
    s.EveryDayGift = 2, s.SkipAdCount = 3, s.SAT = eng::DateTime(2024, 4, 1), s.UsedGameKey = {"K1", "K2"};
    s.TaskData = Achievements::BuildAchievementTable();
    Achievements::Find(s.TaskData, 42)->Completed = 1;
    Achievements::Find(s.TaskData, 42)->CompletedTime = eng::DateTime(2024, 5, 2, 3, 4, 5);
    GameSettings::SaveAllSettings();
    // A copy is needed because s refers to the shared settings, which Reset() clears before the
    // comparison.
    const GameSettings saved = s;

    GameSettings::Reset();
    GameSettings::LoadAllSettings();
    const GameSettings& b = settings();
    // Both lists have to name the fields in the same order, as the values are compared by
    // position.
    EXPECT_EQ(std::vector<int>({b.Resolution, b.Shadow, b.FPS, b.FastStart, b.PostEffect, b.Inverse,
                                b.LevelDifficulty, b.TutorialFinish, b.SimpleTutorialFinish, b.GameDay,
                                b.ConGameDay, b.RecoverHeartCount, b.RecoverEnergyCount, b.FreeRecoverCount,
                                b.ColorChangeCount, b.WaterDieCount, b.WantCompleteCount, b.AdsPlay, b.AdsClick,
                                b.TodayAdsPlay, b.TodayCoinAdsPlayCount, b.EveryDayGift, b.SkipAdCount}),
              std::vector<int>({65, 0, 0, 1, 1, 2, 0, 1, 1, 4, 3, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 2, 3}));
    EXPECT_EQ(b.BGMVolume, 0.3f);
    EXPECT_EQ(b.EffectVolume, 0.7f);
    EXPECT_EQ(b.FirstGuide, saved.FirstGuide);
    EXPECT_EQ(b.LevelGuide, saved.LevelGuide);  // a short list is kept as stored
    EXPECT_EQ(b.SimpleLevelGuide, saved.SimpleLevelGuide);
    EXPECT_EQ(b.LastAddGamePlayDate, saved.LastAddGamePlayDate);
    // This field was not set above and keeps the time of its creation; the clock stands still, so
    // it equals the present time exactly.
    EXPECT_EQ(b.LastPlayDateTime, eng::WallClock::Now());
    EXPECT_EQ(b.ServerAppVersion, "2.0");
    EXPECT_EQ(b.CokeCollection, saved.CokeCollection);
    EXPECT_EQ(b.TasksGift, saved.TasksGift);
    EXPECT_EQ(b.SAT, saved.SAT);
    EXPECT_EQ(b.UsedGameKey, saved.UsedGameKey);
    const AchievementInfo* task = Achievements::Find(settings().TaskData, 42);
    EXPECT_EQ(task->Completed, 1);
    EXPECT_EQ(task->CompletedTime, eng::DateTime(2024, 5, 2, 3, 4, 5));
    // A stored row carries only the id and the completion time. The name comes from the built-in
    // table, which shows that the row was matched to its task by id.
    EXPECT_EQ(task->Name, "心想事成");
    EXPECT_TRUE(eng::Log::Contains("加载任务"));
}

TEST_F(GameSettingsTest, TaskRowsWithUnknownIdsShortRowsOrBadDatesAreSkipped) {
    // A row is the id followed by year, month, day, hour, minute and second. The first has an
    // unknown id, the second stops after the year, and the third names 30 February. Only the last
    // is whole: 29 February exists in 2024.
    OnDisk().Set("TaskData", eng::IntArrayList{{99, 2024, 1, 1, 0, 0, 0}, {25, 2024}, {8, 2024, 2, 30, 0, 0, 0},
                                               {10, 2024, 2, 29, 23, 59, 59}});
    GameSettings::LoadTaskData();
    int completed = 0;
    // Completed is 0 or 1, so the sum counts the completed tasks.
    for (const auto& t : settings().TaskData) completed += t.Completed;
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Achievements::Find(settings().TaskData, 10)->CompletedTime, eng::DateTime(2024, 2, 29, 23, 59, 59));
}

TEST_F(GameSettingsTest, OlderGuideArraysLoadAsFarAsTheyGo) {
    OnDisk().Set("FirstGuide", eng::IntList{1, 1, 0, 2, 1, 1});
    GameSettings::LoadFirstGuide();
    const FirstGuide& g = settings().FirstGuide;
    // Six stored values fill the first six places, and the other four stay 0.
    EXPECT_EQ(g.ToArray(), (std::vector<int>{1, 1, 0, 2, 1, 1, 0, 0, 0, 0}));

    GameSettings::GetFileSettings().Set("FirstGuide", eng::IntList{1, 1, 1});
    GameSettings::LoadFirstGuide();
    // Three values are too few, so the whole array is refused. Had it been taken with zeros for
    // the rest, this place would read 0 instead of the 2 from the earlier load.
    EXPECT_EQ(settings().FirstGuide.ToArray()[3], 2);  // unchanged
    EXPECT_TRUE(eng::Log::Contains("引导数据长度不足"));
}

TEST_F(GameSettingsTest, AnUnreadableSettingsFileIsKeptAndDefaultsUsed) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(SaveConfig::Get().SettingsPath()) << "garbage";
    GameSettings::LoadAllSettings();
    EXPECT_EQ(settings().Resolution, 80);
    EXPECT_TRUE(std::filesystem::exists(SaveConfig::Get().SettingsPath().string() + ".unreadable"));
    // The damaged file was moved aside under the longer name, and a readable one stands in its
    // place.
    EXPECT_EQ(OnDisk().Status(), eng::SaveFileStatus::Ok);
    EXPECT_TRUE(eng::Log::Contains("设置文件无法读取"));
}

TEST_F(GameSettingsTest, ResolutionLevels) {
    // Levels outside 0 to 2 give 100 percent, the same as the top level.
    const std::pair<int, int> levelToPercent[] = {{0, 65}, {1, 80}, {2, 100}, {5, 100}, {-1, 100}};
    for (auto [level, percent] : levelToPercent) {
        GameSettings::SetResolutionLevel(level);
        EXPECT_EQ(settings().Resolution, percent) << level;
    }
    // The way back also takes percentages that no level sets. The bounds 65 and 80 belong to the
    // lower level, so 80 gives 1 and 81 gives 2.
    const std::pair<int, int> percentToLevel[] = {{50, 0}, {65, 0}, {70, 1}, {80, 1}, {81, 2}, {100, 2}};
    for (auto [percent, level] : percentToLevel) {
        settings().Resolution = percent;
        EXPECT_EQ(GameSettings::GetResolutionLevel(), level) << percent;
    }
}

TEST_F(GameSettingsTest, TwentyRedeemAttemptsADay) {
    for (int i = 0; i < 20; ++i) {
        ASSERT_GT(GameSettings::RemainingGameKeyInputs(), 0);
        GameSettings::CountGameKeyInput();
    }
    EXPECT_EQ(GameSettings::RemainingGameKeyInputs(), 0);
    // One second past midnight is enough. The full number is back before anything is counted,
    // because the remaining attempts are worked out from the clock and the last attempt's time.
    SetLocalNow(eng::DateTime(2024, 5, 21, 0, 0, 1));
    EXPECT_EQ(GameSettings::RemainingGameKeyInputs(), 20);
    GameSettings::CountGameKeyInput();
    EXPECT_EQ(GameSettings::RemainingGameKeyInputs(), 19);
}

TEST_F(GameSettingsTest, TheSameDayOfAnotherMonthIsANewDay) {
    for (int i = 0; i < 20; ++i) GameSettings::CountGameKeyInput();
    // The day of the month is 20 again, so comparing that number alone would wrongly keep the
    // attempts used up.
    SetLocalNow(eng::DateTime(2024, 6, 20, 9, 0, 0));
    EXPECT_EQ(GameSettings::RemainingGameKeyInputs(), 20);
}

TEST_F(GameSettingsTest, AClockSetBackLeavesNoAttemptsAndKeepsTheLastTime) {
    GameSettings::CountGameKeyInput();
    const eng::DateTime last = settings().LastGameKeyInputTime;
    SetLocalNow(eng::DateTime(2024, 5, 20, 9, 0, 0));
    // The last attempt was at 14:30 and the clock now says 09:00. A time before the last attempt
    // leaves none, so setting the clock back wins no new attempts.
    EXPECT_EQ(GameSettings::RemainingGameKeyInputs(), 0);
    GameSettings::CountGameKeyInput();
    // Loading again shows that the count of 2 and the unchanged time were saved and not just held
    // in memory.
    GameSettings::LoadGameKeyInputs();
    EXPECT_EQ(settings().LastGameKeyInputTime, last);
    EXPECT_EQ(settings().GameKeyInputCount, 2);

    GameSettings::ResetGameKeyInputs();
    EXPECT_EQ(settings().GameKeyInputCount, 0);
    // The reset puts the last time at midnight of the current day, which lies before 09:00, so the
    // clock no longer counts as set back and all 20 attempts return.
    EXPECT_EQ(settings().LastGameKeyInputTime, eng::DateTime(2024, 5, 20));
    EXPECT_EQ(GameSettings::RemainingGameKeyInputs(), 20);
}

TEST_F(GameSettingsTest, SetLastPlayDateTimeSavesTheGivenTime) {
    GameSettings::SetLastPlayDateTime(eng::DateTime(2023, 1, 2, 3, 4, 5));
    EXPECT_EQ(OnDisk().Get<eng::DateTime>("LastPlayDateTime"), eng::DateTime(2023, 1, 2, 3, 4, 5));
    // Unlike the call above, this one takes no time and stores the present one, replacing the date
    // from 2023.
    GameSettings::SaveLastPlayDateTime();
    EXPECT_EQ(settings().LastPlayDateTime, eng::WallClock::Now());
}

}  // namespace
