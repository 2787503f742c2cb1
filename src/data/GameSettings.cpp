/*
 * Moves the game's settings between one in-memory object and one settings file, key by key. S() is
 * the object and File() the file, which opens on first use; Read and Write join a key to a field.
 * LoadAllSettings and SaveAllSettings run the single loads and saves, which can also be called
 * alone. Setting a field changes memory only, until its save is called. The redeem-code counters
 * stand apart: they are read when the remaining attempts are asked for and written when an attempt
 * is counted or reset.
 */
#include "data/GameSettings.h"

#include <algorithm>
#include <memory>

#include "data/LevelInfo.h"
#include "data/SaveAlert.h"
#include "data/SaveConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/math/Saturate.h"

using eng::Log;

namespace {

// Owns the open settings file. It stays null until GetFileSettings runs, and FlushFile and Reset
// rely on telling the two states apart.
std::unique_ptr<eng::SaveFile>& FileSlot() {
    static std::unique_ptr<eng::SaveFile> file;
    return file;
}

GameSettings& S() { return GameSettings::Get(); }
eng::SaveFile& File() { return GameSettings::GetFileSettings(); }

// Reads the key into the field when it exists; true when it did.
template <class T>
bool Read(const char* key, T& field) {
    auto v = File().Get<T>(key);
    // A missing key leaves the field as it is: on a fresh object that is the default, but on a
    // later reload it is whatever value memory holds.
    if (!v) return false;
    field = std::move(*v);
    return true;
}

// Logs only when the key exists, so a default left in place makes no log line.
void ReadLogged(const char* key, int& field, const char* label) {
    if (Read(key, field)) Log::Info(label + std::to_string(field));
}

void ReadLogged(const char* key, eng::DateTime& field, const char* label) {
    if (Read(key, field)) Log::Info(label + field.ToString("yyyy/M/d H:mm:ss"));
}

bool Write(const char* key, eng::SaveValue value) { return File().Set(key, std::move(value)); }

void FillEmptyGuide(std::vector<int>& guide) {
    // One slot per level index from 0 to MaxLevelIndex, hence the + 1. Only an empty list is
    // replaced; a shorter one keeps its length.
    if (guide.empty()) guide.assign(LevelInfo::MaxLevelIndex + 1, 0);
}

}  // namespace

GameSettings& GameSettings::Get() {
    static GameSettings settings;
    return settings;
}

// Drops the file as well as the values, so the next access opens it anew. A reference taken from
// GetFileSettings earlier is dangling after this.
void GameSettings::Reset() {
    FileSlot().reset();
    Get() = GameSettings{};
}

eng::SaveFile& GameSettings::GetFileSettings() {
    auto& file = FileSlot();
    if (!file) {
        // Path and options are taken from SaveConfig once, at the first access. A later change
        // there has no effect on this file until Reset.
        file = std::make_unique<eng::SaveFile>(SaveConfig::Get().SettingsPath(), SaveConfig::Get().Options());
        // Watching starts right after creation, before a caller can write through the file.
        SaveAlert::Watch(*file);
    }
    return *file;
}

// With no file opened there is nothing to flush, which counts as success, and the call does not
// open one.
bool GameSettings::FlushFile() { return !FileSlot() || FileSlot()->Flush(); }

void GameSettings::LoadAllSettings() {
    const auto status = File().Status();
    // Every status but Ok takes this branch, skips the single loads and ends by writing the
    // settings out. Only the Unreadable and Newer statuses log a warning.
    if (status != eng::SaveFileStatus::Ok) {
        if (status == eng::SaveFileStatus::Unreadable)
            Log::Warning("设置文件无法读取，改用默认设置（原文件另存一份）: " + File().LastError());
        if (status == eng::SaveFileStatus::Newer)
            Log::Warning("设置文件来自更新版本的游戏，改用默认设置（原文件另存一份）: " + File().LastError());
        // The task table and guide lists start out empty, so they need building here; on the
        // normal path LoadTaskData and LoadLevelGuides do it.
        S().TaskData = Achievements::BuildAchievementTable();
        FillEmptyGuide(S().LevelGuide);
        FillEmptyGuide(S().SimpleLevelGuide);
        SaveAllSettings();
        return;
    }
    LoadResolution();
    LoadShadow();
    LoadSkipAdCount();
    LoadSAT();
    LoadTutorialFinish();
    LoadFPS();
    LoadFastStart();
    LoadPostEffect();
    LoadGameDay();
    LoadConGameDay();
    LoadLastPlayDateTime();
    LoadRecoverHeartCount();
    LoadRecoverEnergyCount();
    LoadColorChangeCount();
    LoadTaskData();
    LoadCokeCollection();
    LoadAdCounters();
    LoadUsedGameKey();
    LoadWaterDieCount();
    LoadWantCompleteCount();
    LoadLastAddGamePlayDate();
    LoadServerAppVersion();
    LoadInverse();
    LoadBGMVolume();
    LoadEffectVolume();
    LoadTasksGift();
    LoadFirstGuide();
    LoadLevelGuides();
    LoadFreeRecoverCount();
    LoadLevelDifficulty();
}

bool GameSettings::SaveAllSettings() {
    // Groups all the writes below. Some of the saves open a batch of their own inside this one.
    // The results of the single saves are not looked at; the caller gets what End reports.
    auto batch = File().BeginBatch();
    SaveResolution();
    SaveShadow();
    SaveFPS();
    SaveSkipAdCount();
    SaveSAT();
    SaveTutorialFinish();
    SaveFastStart();
    SavePostEffect();
    SaveGameDay();
    SaveConGameDay();
    // Stamps the current time rather than writing the stored one, so saving all settings also
    // moves LastPlayDateTime to now.
    SaveLastPlayDateTime();
    SaveRecoverHeartCount();
    SaveRecoverEnergyCount();
    SaveColorChangeCount();
    SaveTaskData();
    SaveCokeCollection();
    SaveAdCounters();
    SaveUsedGameKey();
    SaveWaterDieCount();
    SaveWantCompleteCount();
    SaveLastAddGamePlayDate();
    SaveServerAppVersion();
    SaveInverse();
    SaveBGMVolume();
    SaveEffectVolume();
    SaveTasksGift();
    SaveFirstGuide();
    SaveLevelGuides();
    SaveFreeRecoverCount();
    SaveLevelDifficulty();
    return batch.End();
}

// --- loads ---

void GameSettings::LoadResolution() { Read("Resolution", S().Resolution); }
void GameSettings::LoadShadow() { Read("Shadow", S().Shadow); }
void GameSettings::LoadFPS() { Read("FPS", S().FPS); }
void GameSettings::LoadFastStart() { Read("FastStart", S().FastStart); }
void GameSettings::LoadPostEffect() { Read("PostEffect", S().PostEffect); }
void GameSettings::LoadInverse() { Read("Inverse", S().Inverse); }
void GameSettings::LoadBGMVolume() { Read("BGMVolume", S().BGMVolume); }
void GameSettings::LoadEffectVolume() { Read("EffectVolume", S().EffectVolume); }
void GameSettings::LoadLevelDifficulty() { Read("LevelDifficulty", S().LevelDifficulty); }

void GameSettings::LoadTutorialFinish() {
    Read("TutorialFinish", S().TutorialFinish);
    Read("SimpleTutorialFinish", S().SimpleTutorialFinish);
}

void GameSettings::LoadFirstGuide() {
    // A refused list leaves the flags in memory unchanged and is only logged. A missing key is
    // silent.
    auto flags = File().Get<eng::IntList>("FirstGuide");
    if (flags && !FirstGuide::FromArray(*flags, S().FirstGuide))
        Log::Warning("引导数据长度不足，已跳过（长度 " + std::to_string(flags->size()) + "）");
}

void GameSettings::LoadLevelGuides() {
    Read("LevelGuide", S().LevelGuide);
    Read("SimpleLevelGuide", S().SimpleLevelGuide);
    // Comes after the reads, so a file without these keys still ends up with full-length lists of
    // zeros.
    FillEmptyGuide(S().LevelGuide);
    FillEmptyGuide(S().SimpleLevelGuide);
}

void GameSettings::LoadGameDay() { ReadLogged("GameDay", S().GameDay, "游戏天数："); }
void GameSettings::LoadConGameDay() { ReadLogged("ConGameDay", S().ConGameDay, "连续游戏天数："); }
void GameSettings::LoadLastPlayDateTime() { ReadLogged("LastPlayDateTime", S().LastPlayDateTime, "上次游戏时间："); }
void GameSettings::LoadLastAddGamePlayDate() {
    ReadLogged("LastAddGamePlayDate", S().LastAddGamePlayDate, "上次服务器游戏时间：");
}

void GameSettings::LoadServerAppVersion() {
    if (Read("ServerAppVersion", S().ServerAppVersion)) Log::Info("ServerAppVersion：" + S().ServerAppVersion);
}

void GameSettings::LoadRecoverHeartCount() { ReadLogged("RecoverHeartCount", S().RecoverHeartCount, "复活次数："); }
void GameSettings::LoadRecoverEnergyCount() { ReadLogged("RecoverEnergyCount", S().RecoverEnergyCount, "复活次数："); }
void GameSettings::LoadFreeRecoverCount() { Read("FreeRecoverCount", S().FreeRecoverCount); }
void GameSettings::LoadColorChangeCount() { ReadLogged("ColorChangeCount", S().ColorChangeCount, "变色次数："); }
void GameSettings::LoadWaterDieCount() { ReadLogged("WaterDieCount", S().WaterDieCount, "跳水死亡："); }
void GameSettings::LoadWantCompleteCount() { ReadLogged("WantCompleteCount", S().WantCompleteCount, "愿望满足次数："); }
void GameSettings::LoadCokeCollection() { Read("CokeCollection", S().CokeCollection); }

void GameSettings::LoadTaskData() {
    // Starts from a table with nothing completed and then marks the saved rows, so completions not
    // yet saved are lost on a reload. Pointers from Achievements::Find into the old table become
    // invalid.
    S().TaskData = Achievements::BuildAchievementTable();
    auto rows = File().Get<eng::IntArrayList>("TaskData");
    if (!rows) return Log::Info("没有完成的任务");
    for (const auto& row : *rows) {
        // A row holds the id, then year, month, day, hour, minute and second, as SaveTaskData
        // writes it. All seven are needed before the indexing below; longer rows pass and their
        // extra entries are ignored.
        if (row.size() < 7) {
            Log::Warning("任务数据长度不足，已跳过（长度 " + std::to_string(row.size()) + "）");
            continue;
        }
        AchievementInfo* task = Achievements::Find(S().TaskData, row[0]);
        // An id that is not in the table is skipped without a log line, and the next SaveTaskData
        // no longer writes it.
        if (!task) continue;
        // Numbers that make no valid time drop the row, so the task stays uncompleted.
        auto when = eng::DateTime::TryCreate(row[1], row[2], row[3], row[4], row[5], row[6]);
        if (!when) {
            Log::Warning("任务 " + std::to_string(row[0]) + " 的完成时间无效，已跳过");
            continue;
        }
        task->Completed = 1;
        task->CompletedTime = *when;
    }
    Log::Info("加载任务");
}

void GameSettings::LoadTasksGift() { Read("TasksGift", S().TasksGift); }

void GameSettings::LoadAdCounters() {
    Read("AdsPlay", S().AdsPlay);
    Read("TodayAdsPlay", S().TodayAdsPlay);
    Read("AdsClick", S().AdsClick);
    Read("TodayCoinAdsPlayCount", S().TodayCoinAdsPlayCount);
    Read("EveryDayGift", S().EveryDayGift);
}

void GameSettings::LoadSkipAdCount() { Read("SAC", S().SkipAdCount); }
void GameSettings::LoadSAT() { Read("SAT", S().SAT); }
void GameSettings::LoadUsedGameKey() { Read("UsedGameKey", S().UsedGameKey); }

// Not part of LoadAllSettings; RemainingGameKeyInputs calls it each time, so the answer rests on
// what the file holds.
void GameSettings::LoadGameKeyInputs() {
    Read("GameKeyInputCount", S().GameKeyInputCount);
    Read("LastGameKeyInputTime", S().LastGameKeyInputTime);
}

// --- saves ---

bool GameSettings::SaveResolution() { return Write("Resolution", S().Resolution); }
bool GameSettings::SaveShadow() { return Write("Shadow", S().Shadow); }
bool GameSettings::SaveFPS() { return Write("FPS", S().FPS); }
bool GameSettings::SaveFastStart() { return Write("FastStart", S().FastStart); }
bool GameSettings::SavePostEffect() { return Write("PostEffect", S().PostEffect); }
bool GameSettings::SaveInverse() { return Write("Inverse", S().Inverse); }
bool GameSettings::SaveBGMVolume() { return Write("BGMVolume", S().BGMVolume); }
bool GameSettings::SaveEffectVolume() { return Write("EffectVolume", S().EffectVolume); }
bool GameSettings::SaveLevelDifficulty() { return Write("LevelDifficulty", S().LevelDifficulty); }

bool GameSettings::SaveTutorialFinish() {
    // Both flags go out in one batch, with one result for the pair.
    auto batch = File().BeginBatch();
    Write("TutorialFinish", S().TutorialFinish);
    Write("SimpleTutorialFinish", S().SimpleTutorialFinish);
    return batch.End();
}

bool GameSettings::SaveFirstGuide() { return Write("FirstGuide", S().FirstGuide.ToArray()); }

bool GameSettings::SaveLevelGuides() {
    auto batch = File().BeginBatch();
    Write("LevelGuide", S().LevelGuide);
    Write("SimpleLevelGuide", S().SimpleLevelGuide);
    return batch.End();
}

bool GameSettings::SaveGameDay() { return Write("GameDay", S().GameDay); }
bool GameSettings::SaveConGameDay() { return Write("ConGameDay", S().ConGameDay); }
bool GameSettings::SaveLastPlayDateTime() { return SetLastPlayDateTime(eng::WallClock::Now()); }

// Sets memory and file together, so the two cannot drift apart through this call.
bool GameSettings::SetLastPlayDateTime(eng::DateTime time) {
    S().LastPlayDateTime = time;
    return Write("LastPlayDateTime", time);
}

bool GameSettings::SaveLastAddGamePlayDate() { return Write("LastAddGamePlayDate", S().LastAddGamePlayDate); }
bool GameSettings::SaveServerAppVersion() { return Write("ServerAppVersion", S().ServerAppVersion); }
bool GameSettings::SaveRecoverHeartCount() { return Write("RecoverHeartCount", S().RecoverHeartCount); }
bool GameSettings::SaveRecoverEnergyCount() { return Write("RecoverEnergyCount", S().RecoverEnergyCount); }
bool GameSettings::SaveFreeRecoverCount() { return Write("FreeRecoverCount", S().FreeRecoverCount); }
bool GameSettings::SaveColorChangeCount() { return Write("ColorChangeCount", S().ColorChangeCount); }
bool GameSettings::SaveWaterDieCount() { return Write("WaterDieCount", S().WaterDieCount); }
bool GameSettings::SaveWantCompleteCount() { return Write("WantCompleteCount", S().WantCompleteCount); }
bool GameSettings::SaveCokeCollection() { return Write("CokeCollection", S().CokeCollection); }

bool GameSettings::SaveTaskData() {
    eng::IntArrayList rows;
    for (const auto& t : S().TaskData) {
        // Only completed tasks get a row, and the rest come back uncompleted because loading
        // starts from a fresh table. With none completed an empty list is written, which replaces
        // older rows.
        if (t.Completed != 1) continue;
        const eng::DateTime& c = t.CompletedTime;
        // The order must match what LoadTaskData reads. Fractions of a second are not kept.
        rows.push_back({t.Id, c.Year(), c.Month(), c.Day(), c.Hour(), c.Minute(), c.Second()});
    }
    bool ok = Write("TaskData", std::move(rows));
    Log::Info("存储任务信息");
    return ok;
}

bool GameSettings::SaveTasksGift() { return Write("TasksGift", S().TasksGift); }

bool GameSettings::SaveAdCounters() {
    auto batch = File().BeginBatch();
    Write("AdsPlay", S().AdsPlay);
    Write("TodayCoinAdsPlayCount", S().TodayCoinAdsPlayCount);
    Write("TodayAdsPlay", S().TodayAdsPlay);
    Write("AdsClick", S().AdsClick);
    Write("EveryDayGift", S().EveryDayGift);
    return batch.End();
}

bool GameSettings::SaveSkipAdCount() { return Write("SAC", S().SkipAdCount); }
bool GameSettings::SaveSAT() { return Write("SAT", S().SAT); }
bool GameSettings::SaveUsedGameKey() { return Write("UsedGameKey", S().UsedGameKey); }

// --- resolution ---

int GameSettings::GetResolutionLevel() {
    // Any stored percentage maps to a level: up to 65 is 0, 66 to 80 is 1, above that 2. The
    // values SetResolutionLevel stores, 65, 80 and 100, come back as the levels they were set
    // from.
    const int r = S().Resolution;
    return r <= 65 ? 0 : r <= 80 ? 1 : 2;
}

// Any level other than 0 or 1 gives 100. Only memory changes; SaveResolution stores it.
void GameSettings::SetResolutionLevel(int level) { S().Resolution = level == 0 ? 65 : level == 1 ? 80 : 100; }

// --- redeem-code attempts ---

int GameSettings::RemainingGameKeyInputs() {
    LoadGameKeyInputs();
    const eng::DateTime now = eng::WallClock::Now();
    // A last attempt later than the current clock gives no attempts until the clock has passed it.
    if (S().LastGameKeyInputTime > now) return 0;
    // A new calendar day starts the count again (the same day of another month does not count).
    if (S().LastGameKeyInputTime.Date() != now.Date()) S().GameKeyInputCount = 0;
    // A count above the limit gives 0, not a negative number. A new day's zero count is only in
    // memory here; CountGameKeyInput writes it out with the next attempt.
    return std::max(0, DailyGameKeyInputLimit - S().GameKeyInputCount);
}

void GameSettings::CountGameKeyInput() {
    auto batch = File().BeginBatch();
    // Adds to the count in memory, so RemainingGameKeyInputs has to run first: it loads the stored
    // count and clears one from an earlier day.
    S().GameKeyInputCount = eng::AddClamped(S().GameKeyInputCount, 1);
    Write("GameKeyInputCount", S().GameKeyInputCount);
    const eng::DateTime now = eng::WallClock::Now();
    // The attempt is already counted at this point; only the later stored time is kept instead of
    // being moved back to now.
    if (S().LastGameKeyInputTime > now) return;
    S().LastGameKeyInputTime = now;
    Write("LastGameKeyInputTime", now);
}

void GameSettings::ResetGameKeyInputs() {
    auto batch = File().BeginBatch();
    S().GameKeyInputCount = 0;
    Write("GameKeyInputCount", 0);
    // Midnight of today is not later than now and has today's date, so RemainingGameKeyInputs
    // passes both of its time checks and gives the full daily limit.
    S().LastGameKeyInputTime = eng::WallClock::Now().Date();
    Write("LastGameKeyInputTime", S().LastGameKeyInputTime);
}
