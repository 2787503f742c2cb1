/*
 * Brings the game from its first texts to a fully bound hub in one fixed pass, where later steps
 * rely on earlier ones: message and settings hooks come before the settings are applied, the save
 * check before LoadAll, and the day rules before the want is refreshed and saved. A save that
 * needs an answer ends the pass early; the answer's callback then changes the save, reports the
 * outcome and quits instead of resuming. The interface is looked up anew at each use, and its
 * absence is tolerated.
 */
#include "core/StartupSequence.h"

#include "core/GameControl.h"
#include "core/GameQuit.h"
#include "core/PanelBindings.h"
#include "core/PlayDays.h"
#include "core/ScreenTexts.h"
#include "core/VersionCheck.h"
#include "ui/ChildParts.h"
#include "data/AppVersion.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveAlert.h"
#include "data/SaveLoadManager.h"
#include "data/SettingsApplier.h"
#include "data/WantInfo.h"
#include "economy/DailyGift.h"
#include "economy/Growth.h"
#include "engine/core/Log.h"
#include "engine/math/Saturate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "machine/CharacterMood.h"
#include "machine/MachineMaterials.h"
#include "net/AppConfig.h"
#include "net/NetworkCheck.h"
#include "play/GameSound.h"
#include "play/PlayerColorControl.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {

UIManager* Ui() { return UIManager::Instance(); }

// Without a UIManager nothing is shown and both actions are dropped uncalled.
void Tips(std::string text, UIManager::Action confirm = {}, UIManager::Action close = {}) {
    if (auto* ui = Ui()) ui->ShowTips(std::move(text), -1, std::move(confirm), std::move(close));
}

eng::Text* TipLabel(const UiRef<eng::GameObject>& tips) {
    eng::GameObject* go = tips.gameObject();
    return go ? go->GetComponentInChildren<eng::Text>(true) : nullptr;
}

}  // namespace

void StartupSequence::Run() {
    ShowAboutTexts();
    gc_.screen().StartFPSDisplay();
    gc_.screen().KeepNativeResolution();
    gc_.screen().ShowResolutionText();
    GameControl::curSceneName = "MainScene";
    // The first callback is for a working connection, the second for none. Only the offline case
    // matters here; the later call for the version uses only the other one.
    NetworkCheck::CheckNetwork(nullptr, [] { Tips("没有网络连接，已进入离线模式，部分功能不可用。"); });

    SaveAlert::Show() = [](const std::string& text) { Tips(text); };
    GameSettings::LoadAllSettings();
    InstallSettingsHooks();
    SettingsApplier::ApplySettings();

    if (!CheckSaveFile()) return;  // a question about the save holds everything else
    // Instance() needs no null check from here on, because CheckSaveFile returns false without
    // one.
    SaveLoadManager::Instance()->LoadAll();
    // Needs the loaded data, and may empty the want without saving it. RefreshWant, right after,
    // sets the deadline and writes the result; in the opposite order the emptied want would stay
    // unsaved here.
    ApplyFirstLoginRules();
    RefreshWant();
    gc_.dailyGift().RefreshDailyGiftButton();
    NetworkCheck::CheckNetwork([this] { VersionCheck::RequestAppVersion(gc_); }, nullptr);
    gc_.machine().ReturnMachineMaterials();
    gc_.growth().UpdateHearts();
    ApplyPlayerColor();
    gc_.mood().CheckMoodDecay();
    gc_.mood().ShowMood(gc_.mood().CurrentMood());
    SaveLoadManager::Instance()->SaveLastMoodTime();
    gc_.bindings().BindAll();
    // Reached only when no save question stopped the pass, so true also means that BindAll has
    // run.
    completed_ = true;
}

void StartupSequence::ApplyPlayerColor() {
    PlayerColorControl::ApplyColor();
    // The controller lives for the whole game, so the picker hears it once.
    if (UIManager* ui = Ui())
        ui->colorPicker.Do([](eng::ColorPicker& picker) {
            // Captures nothing, so the listener does not depend on the life of this object.
            picker.onColorChanged.AddListener([](eng::Color c) { PlayerColorControl::SetColor(c); });
        });
}

void StartupSequence::ShowAboutTexts() {
    UIManager* ui = Ui();
    if (!ui) return;
    uichild::SetText(ui->GameSettingPanel.gameObject(), "GameAbout/GameVersionText",
                     std::string("游戏版本：") + kAppVersion);
    uichild::SetText(ui->GameSettingPanel.gameObject(), "GameAbout/OfficalQQGroupNum",
                     "官方玩家群：" + AppConfig::Get().PlayerGroupNumber);
    if (auto* version = UIManager::FindComponent<eng::Text>("VersionText")) version->set_text(kAppVersion);
}

// Fills the shared hook table through which settings reach screen, interface and sound. The
// resolution hook keeps this, so the sequence must live as long as that hook can be called. The
// other hooks find their target at each call and do nothing, or give an empty text, when it is
// missing.
void StartupSequence::InstallSettingsHooks() {
    SettingsHooks& hooks = SettingsApplier::Hooks();
    hooks.SetScreenResolution = [this](int percent) { gc_.screen().SetResolutionPercent(percent); };
    hooks.ShowFpsDisplay = [](bool shown) {
        if (auto* ui = Ui()) ui->TestHud.SetActive(shown);
    };
    hooks.RebindKickAndJump = [](int) {
        if (auto* ui = Ui()) ui->BindJumpKickButtons();
    };
    // Turns a pointer to a UIManager member into a hook, so one lambda serves both tips. The
    // member is read from the UIManager current when the hook runs, not when it is installed.
    auto getter = [](UiRef<eng::GameObject> UIManager::* tips) {
        return [tips]() -> std::string {
            UIManager* ui = Ui();
            eng::Text* t = ui ? TipLabel(ui->*tips) : nullptr;
            return t ? t->text() : std::string();
        };
    };
    auto setter = [](UiRef<eng::GameObject> UIManager::* tips) {
        return [tips](const std::string& text) {
            UIManager* ui = Ui();
            if (eng::Text* t = ui ? TipLabel(ui->*tips) : nullptr) t->set_text(text);
        };
    };
    // The music that plays takes a new music volume at once; effects take theirs
    // when they are next played.
    hooks.SetMusicVolume = [](float volume) {
        if (GameSound* sound = GameSound::Instance()) {
            sound->BGMVolume = volume;
            sound->RefreshBGMVolume();
        }
    };
    hooks.SetEffectVolume = [](float volume) {
        if (GameSound* sound = GameSound::Instance()) sound->EffectVolume = volume;
    };
    hooks.GetKickTipText = getter(&UIManager::KickTips);
    hooks.GetJumpTipText = getter(&UIManager::JumpTips);
    hooks.SetKickTipText = setter(&UIManager::KickTips);
    hooks.SetJumpTipText = setter(&UIManager::JumpTips);
}

bool StartupSequence::CheckSaveFile() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) {
        Log::Error("SaveLoadManager is null");
        return false;
    }
    // Set before CheckSave, so that an error raised during the check already has a way to the
    // player.
    save->ShowError = [](const std::string& text) { Tips(text); };
    const SaveCheck check = save->CheckSave();
    switch (check.kind) {
        case SaveCheck::Kind::Ok: return true;
        case SaveCheck::Kind::NoSave:
            // A failed write is told by the save alert; the game goes on and writes again at the next save.
            save->NewGame();
            gc_.isFirstLoginToday = true;
            return true;
        case SaveCheck::Kind::OnlyBackup: AskAboutBackup(check); return false;
        case SaveCheck::Kind::VersionMismatch: AskToClearSave(check); return false;
        case SaveCheck::Kind::Unreadable: AskAboutDamagedSave(check); return false;
        // Both buttons quit and no save action is offered, so this path leaves a newer save as it
        // is.
        case SaveCheck::Kind::Newer: Tips(check.message, GameQuit::Quit, GameQuit::Quit); return false;
    }
    // A kind that matches no case holds the start, just as a question does.
    return false;
}

void StartupSequence::AskToClearSave(const SaveCheck& check) {
    Tips(check.message,
         [this] { AnswerWith(&SaveLoadManager::DeleteSave, "存档清除完毕，请重新进入游戏吧！", "存档清除失败"); },
         GameQuit::Quit);
}

void StartupSequence::AskAboutDamagedSave(const SaveCheck& check) {
    // The check is a local of CheckSaveFile and is gone by the time a button is pressed, so the
    // callback takes its own copy of the one flag it needs.
    const bool fromBackup = check.backupUsable;
    Tips(check.message,
         [this, fromBackup] {
             if (fromBackup)
                 AnswerWith(&SaveLoadManager::RestoreBackup, "从备份恢复存档完毕，请重新进入游戏吧！",
                            "从备份恢复存档失败");
             else  // the damaged file is kept aside by the new game's write
                 AnswerWith(&SaveLoadManager::NewGame, "新存档已创建，请重新进入游戏吧！", "新存档创建失败");
         },
         GameQuit::Quit);
}

void StartupSequence::AskAboutBackup(const SaveCheck& check) {
    Tips(check.message,
         [this] {
             AnswerWith(&SaveLoadManager::RestoreBackup, "从备份恢复存档完毕，请重新进入游戏吧！",
                        "从备份恢复存档失败");
         },
         [this] { AnswerWith(&SaveLoadManager::NewGame, "新存档已创建，请重新进入游戏吧！", "新存档创建失败"); });
}

// The action is a SaveLoadManager method returning true on success, which lets delete, restore and
// new game share one ending. The questions that lead here are asked only after CheckSaveFile has
// found an instance, hence no null check.
void StartupSequence::AnswerWith(bool (SaveLoadManager::*action)(), const char* done, const char* failed) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    // Lives to the end of the function and so covers both the action and the reload; the outcome
    // is told by the closing message instead.
    SaveAlert::Quiet toldHere;
    if ((save->*action)()) {
        QuitAfterMessage(done);
        return;
    }
    // Nothing on disk changed; what the failed write left in memory is dropped, so the end writes nothing either.
    const std::string why = save->WriteFailure();
    save->File().Reload();
    QuitAfterMessage(std::string(failed) + "：" + why + "。\n存档没有改动，请重新进入游戏再试。");
}

void StartupSequence::QuitAfterMessage(std::string text) {
    Tips(std::move(text), GameQuit::QuitBlocked, GameQuit::QuitBlocked);
}

void StartupSequence::ApplyFirstLoginRules() {
    GameSettings& s = GameSettings::Get();
    const eng::DateTime now = eng::WallClock::Now();
    if (PlayDays::IsFirstLoginToday(s.LastPlayDateTime, now)) {
        gc_.isFirstLoginToday = true;
        Log::Info("第一次登录");
    }
    // Tests the flag, not the result above, because CheckSaveFile also sets it for a new game.
    if (!gc_.isFirstLoginToday) return;

    s.GameDay = eng::AddClamped(s.GameDay, 1);
    GameSettings::SaveGameDay();
    // Made before the ad counters are cleared and the want is emptied, and only on a first login.
    SaveLoadManager::Instance()->CreateBackup();
    s.TodayCoinAdsPlayCount = 0;
    s.TodayAdsPlay = 0;
    GameSettings::SaveAdCounters();
    s.FirstGuide.CoinAdsTipsShown = 0;
    GameSettings::SaveFirstGuide();

    // GameDay rises on each pass through here, but the run of days moves only when the calendar
    // date differs. A new game on the date already stored raises GameDay and leaves ConGameDay
    // alone.
    if (s.LastPlayDateTime.Date() != now.Date()) {
        const bool continued = PlayDays::ContinuesRun(s.LastPlayDateTime, now);
        s.ConGameDay = PlayDays::NextConGameDay(s.ConGameDay, s.LastPlayDateTime, now);
        GameSettings::SaveConGameDay();
        // ConGameDay already has its new value: a continued run standing at 3 calls CheckTasks(7),
        // and one standing at 7 makes both calls. After a break neither is made, whatever the
        // count.
        if (continued && s.ConGameDay > 2) gc_.CheckTasks(7);
        if (continued && s.ConGameDay > 6) gc_.CheckTasks(24);
    }
    GameSettings::SaveLastPlayDateTime();
    gc_.SetMood(Mood::Happy);
    GameData::Get().Want = WantInfo::EmptyWant();
}

void StartupSequence::RefreshWant() {
    WantInfo& want = GameData::Get().Want;
    // The ten minutes start afresh on each call, whatever was left before: a start at 14:00 gives
    // 14:10. A want with any other IsDone keeps its deadline but is still saved.
    if (want.IsDone == 0) want.DeadlineTime = eng::WallClock::Now().AddMinutes(10);
    SaveLoadManager::Instance()->SaveWant();
}
