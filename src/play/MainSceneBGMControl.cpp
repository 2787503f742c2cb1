/*
 * Changes the hub music in two steps: Switch silences the old source and makes the new one current
 * at once, and PlayCurrent starts it later from a routine. The routines carry names so that a
 * switch one way can cancel the pending one the other way. Both read and write the current source
 * in GameSound, so the volume settings follow the change.
 */
#include "play/MainSceneBGMControl.h"

#include "engine/anim/Animator.h"
#include "engine/assets/LoadContext.h"
#include "play/GameSound.h"
#include "ui/UIManager.h"

namespace {
bool LoadingShown() {
    // With no UI manager, nothing counts as loading, so the waits below end instead of hanging.
    const UIManager* ui = UIManager::Instance();
    return ui && ui->IsLoading();
}

void Switch(const eng::Ref<eng::AudioSource>& to) {
    GameSound* sound = GameSound::Instance();
    if (!sound) return;
    sound->StopSound(sound->curBGM.get());
    sound->curBGM = to;
}

void PlayCurrent() {
    if (GameSound* sound = GameSound::Instance()) sound->PlaySound(sound->curBGM.get(), true, 1);
}
}  // namespace

void MainSceneBGMControl::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponent(data, "mainBGM", mainBGM);
    ctx.BindComponent(data, "machineBGM", machineBGM);
    ctx.BindObject(data, "mainModles", mainModles);
}

void MainSceneBGMControl::RemapRefs(const eng::RefRemap& m) {
    mainBGM.Remap(m);
    machineBGM.Remap(m);
    mainModles.Remap(m);
}

void MainSceneBGMControl::Start() {
    GameSound* sound = GameSound::Instance();
    if (!sound) return;
    sound->curBGM = mainBGM;
    // The base volume is recorded before the refresh, so that it is the authored volume and not
    // one already scaled by the music setting.
    sound->RememberBaseVolume(mainBGM.get());
    // The main music starts by itself when the hub opens, so it takes the music
    // volume here; the stored volume may have been applied before it was current.
    sound->RefreshBGMVolume();
}

void MainSceneBGMControl::SwitchToMachineBGM() {
    // Without this cancel, a pending main switch could show the models again and restart the music
    // after the machine had taken over.
    StopRoutine("SetMainBGMStart");
    StartRoutine(SetMachineBGMStart(), "SetMachineBGMStart");
}

void MainSceneBGMControl::SwitchToMainBGM() {
    StopRoutine("SetMachineBGMStart");
    StartRoutine(SetMainBGMStart(), "SetMainBGMStart");
}

eng::Routine MainSceneBGMControl::SetMachineBGMStart() {
    Switch(machineBGM);
    if (mainModles) mainModles->SetActive(false);
    // The delay runs before the loading check: under a loading screen of 2 seconds, the 0.5
    // seconds pass unseen and the music starts when the screen closes.
    co_await eng::Wait::Seconds(kSwitchDelay);
    auto loading = eng::Wait::While([] { return LoadingShown(); });  // named: see Routine.h
    co_await loading;
    PlayCurrent();
}

eng::Routine MainSceneBGMControl::SetMainBGMStart() {
    Switch(mainBGM);
    auto loading = eng::Wait::While([] { return LoadingShown(); });  // named: see Routine.h
    co_await loading;
    // Models that were never hidden keep their running animation; only a return from hidden
    // restarts it.
    if (mainModles && !mainModles->activeSelf()) {
        mainModles->SetActive(true);
        ReplayHubAnimations();
    }
    // Here the delay follows the loading wait, so a loading screen of 2 seconds puts the music at
    // about 2.5 seconds.
    co_await eng::Wait::Seconds(kSwitchDelay);
    PlayCurrent();
}

void MainSceneBGMControl::ReplayHubAnimations() {
    if (!mainModles) return;
    for (eng::Animator* a : mainModles->GetComponentsInChildren<eng::Animator>()) a->Play("Main", 0);
}
