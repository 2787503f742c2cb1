#pragma once
// The player's settings, one-time guide flags, day and lifetime counters and the
// redeem-code limiter, kept in their own encrypted file "GameSetting.orv".
// Each value has a load and a save; callers change the field, then save it.
#include <map>
#include <string>
#include <vector>

#include "data/AchievementInfo.h"
#include "data/AppVersion.h"
#include "data/FirstGuide.h"
#include "engine/platform/DateTime.h"
#include "engine/storage/SaveFile.h"

struct GameSettings {
    int Resolution = 80;  // percent of the native screen size: 65, 80 or 100
    int Shadow = 1;
    int FPS = 1;
    int FastStart = 0;
    int PostEffect = 0;
    int Inverse = 0;  // non-zero swaps the kick and jump buttons
    float BGMVolume = 1.0f;
    float EffectVolume = 1.0f;
    int LevelDifficulty = 1;  // 1 normal mode, 0 simple mode
    int TutorialFinish = 0;
    int SimpleTutorialFinish = 0;
    ::FirstGuide FirstGuide;
    std::vector<int> LevelGuide;
    std::vector<int> SimpleLevelGuide;
    int GameDay = 0;
    int ConGameDay = 1;
    eng::DateTime LastPlayDateTime;
    eng::DateTime LastAddGamePlayDate;
    std::string ServerAppVersion = kAppVersion;
    int RecoverHeartCount = 0;
    int RecoverEnergyCount = 0;
    int FreeRecoverCount = 0;
    int ColorChangeCount = 0;
    int WaterDieCount = 0;
    int WantCompleteCount = 0;
    std::map<int, int> CokeCollection;  // cola id -> count
    TaskTable TaskData;
    std::vector<int> TasksGift;
    int AdsPlay = 0;
    int AdsClick = 0;
    int TodayAdsPlay = 0;
    int TodayCoinAdsPlayCount = 0;
    int EveryDayGift = 0;
    int SkipAdCount = 0;  // key "SAC"
    eng::DateTime SAT;
    int GameKeyInputCount = 0;  // attempts counted on the day of LastGameKeyInputTime
    eng::DateTime LastGameKeyInputTime;
    std::vector<std::string> UsedGameKey;

    static constexpr int DailyGameKeyInputLimit = 20;
    static constexpr int DailyCoinAdLimit = 25;
    static constexpr int EggHatchSteps = 1500;

    // The control tip texts, remembered for the swapped layout; not stored.
    std::string KickTipsText;
    std::string JumpTipsText;
    bool TipsTextsKept = false;

    static GameSettings& Get();
    // Back to the defaults, and the file is opened afresh (for tests).
    static void Reset();
    // The settings file, opened on first use with the save password.
    static eng::SaveFile& GetFileSettings();
    // Writes what failed to be written before; the game's end calls it, since
    // the file, held by a static, writes nothing when it closes.
    static bool FlushFile();

    static void LoadAllSettings();
    static bool SaveAllSettings();

    static void LoadResolution();
    static void LoadShadow();
    static void LoadFPS();
    static void LoadFastStart();
    static void LoadPostEffect();
    static void LoadInverse();
    static void LoadBGMVolume();
    static void LoadEffectVolume();
    static void LoadLevelDifficulty();
    static void LoadTutorialFinish();
    static void LoadFirstGuide();
    static void LoadLevelGuides();
    static void LoadGameDay();
    static void LoadConGameDay();
    static void LoadLastPlayDateTime();
    static void LoadLastAddGamePlayDate();
    static void LoadServerAppVersion();
    static void LoadRecoverHeartCount();
    static void LoadRecoverEnergyCount();
    static void LoadFreeRecoverCount();
    static void LoadColorChangeCount();
    static void LoadWaterDieCount();
    static void LoadWantCompleteCount();
    static void LoadCokeCollection();
    static void LoadTaskData();
    static void LoadTasksGift();
    static void LoadAdCounters();
    static void LoadSkipAdCount();
    static void LoadSAT();
    static void LoadUsedGameKey();
    static void LoadGameKeyInputs();

    static bool SaveResolution();
    static bool SaveShadow();
    static bool SaveFPS();
    static bool SaveFastStart();
    static bool SavePostEffect();
    static bool SaveInverse();
    static bool SaveBGMVolume();
    static bool SaveEffectVolume();
    static bool SaveLevelDifficulty();
    static bool SaveTutorialFinish();
    static bool SaveFirstGuide();
    static bool SaveLevelGuides();
    static bool SaveGameDay();
    static bool SaveConGameDay();
    // Stamps LastPlayDateTime with the current local time, then saves it.
    static bool SaveLastPlayDateTime();
    static bool SetLastPlayDateTime(eng::DateTime time);
    static bool SaveLastAddGamePlayDate();
    static bool SaveServerAppVersion();
    static bool SaveRecoverHeartCount();
    static bool SaveRecoverEnergyCount();
    static bool SaveFreeRecoverCount();
    static bool SaveColorChangeCount();
    static bool SaveWaterDieCount();
    static bool SaveWantCompleteCount();
    static bool SaveCokeCollection();
    static bool SaveTaskData();
    static bool SaveTasksGift();
    static bool SaveAdCounters();
    static bool SaveSkipAdCount();
    static bool SaveSAT();
    static bool SaveUsedGameKey();

    // 0 up to 65 percent, 1 up to 80, else 2.
    static int GetResolutionLevel();
    // 65, 80 or 100 percent; does not save.
    static void SetResolutionLevel(int level);

    // Redeem-code attempts left today; 0 while the clock is set before the last attempt.
    static int RemainingGameKeyInputs();
    static void CountGameKeyInput();
    static void ResetGameKeyInputs();
};
