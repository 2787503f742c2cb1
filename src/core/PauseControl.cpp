/*
 * Stops and restarts play through the engine's time scale, and sends the jump and kick buttons to
 * the whale or, without one, to the player. SetPaused changes the pause flag, clock, images, touch
 * controls and music together, and the pause button, the countdown and the advert path all end in
 * it. In a running level the resume goes through a named routine that leaves the game paused until
 * its count is over.
 */
#include "core/PauseControl.h"

#include "core/GameControl.h"
#include "core/LevelWhale.h"
#include "core/LevelEnd.h"
#include "ui/ChildParts.h"
#include "economy/AdRewards.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "ui/UIManager.h"

namespace {

UIManager* Ui() { return UIManager::Instance(); }

void SetCountdownText(UIManager& ui, int n) {
    if (eng::GameObject* go = ui.CountDownText.gameObject())
        if (auto* t = go->GetComponentInChildren<eng::Text>(true)) t->set_text(std::to_string(n));
}

}  // namespace

void PauseControl::ShowPauseImages(bool paused) {
    UIManager* ui = Ui();
    if (!ui) return;
    eng::GameObject* button = ui->GamePauseBtn.gameObject();
    uichild::SetActive(button, "PauseImage", !paused);
    uichild::SetActive(button, "PlayImage", paused);
    ui->PauseText.SetActive(paused);
}

void PauseControl::SetPaused(bool paused) {
    eng::Log::Info(std::string("游戏暂停: ") + (paused ? "True" : "False"));
    gc_.IsPaused = paused;
    if (paused) {
        eng::Time::set_timeScale(0);
        ShowPauseImages(true);
        SetTouchControls(false);
        if (GameSound* sound = GameSound::Instance(); sound && sound->curBGM) sound->PauseSound(sound->curBGM.get());
        return;
    }
    // The controller's own time scale comes back, not a fixed 1, so a changed game speed survives
    // a pause.
    eng::Time::set_timeScale(gc_.timeScale);
    ShowPauseImages(false);
    SetTouchControls(true);
    GameSound* sound = GameSound::Instance();
    const UIManager* ui = Ui();
    // The music stays silent while the loading screen is up.
    if (sound && sound->curBGM && !(ui && ui->IsLoading())) sound->PlaySound(sound->curBGM.get(), false, 1);
    Player* player = GameControl::curPlayer.get();
    // A running level can end right here: with 2 hearts but 0 energy the player gets no control
    // and the level fails.
    if (gc_.gameStatue == GameState::Playing && player && player->IsLevelRunning) {
        if (player->Hearts > 0 && player->Energy > 0) {
            player->HasControl = true;
        } else {
            player->HasControl = false;
            gc_.OnLevelFailed();
        }
    }
}

void PauseControl::SetTouchControls(bool on) {
    UIManager* ui = Ui();
    if (!ui) return;
    ui->TouchPanel.SetActive(on);
    // Both images return to full size whether the controls go on or off, so no scale is left over
    // from an interrupted press.
    if (eng::Transform* t = ui->JumpImage.transform()) t->set_localScale({1, 1, 1});
    if (eng::Transform* t = ui->KickImage.transform()) t->set_localScale({1, 1, 1});
}

void PauseControl::OnPauseButton() {
    if (!gc_.IsPaused) {
        SetPaused(true);
        return;
    }
    // IsPaused stays true during the countdown, so a second press comes here again and restarts
    // the count at 3 instead of pausing.
    SetTouchControls(true);
    ResumeWithCountdown();
}

void PauseControl::ResumeWithCountdown() {
    Player* player = GameControl::curPlayer.get();
    if (gc_.gameStatue == GameState::Playing && player && player->IsLevelRunning) {
        // The old routine is stopped first, so two countdowns never run side by side and unpause
        // twice.
        gc_.StopRoutine("ContinueCountDown");
        gc_.StartRoutine(ContinueCountDown(), "ContinueCountDown");
    } else {
        SetPaused(false);
    }
}

void PauseControl::StopCountdown() {
    gc_.StopRoutine("ContinueCountDown");
    // The text is hidden here because a stopped routine does not reach its own line that hides it.
    if (UIManager* ui = Ui()) ui->CountDownText.SetActive(false);
}

eng::Routine PauseControl::ContinueCountDown() {
    UIManager* ui = Ui();
    if (ui) {
        ui->PauseText.SetActive(false);
        ui->CountDownText.SetActive(true);
        SetCountdownText(*ui, 3);
    }
    for (int n = 3; n > 0;) {
        // The wait runs in real time because the time scale is 0 while paused, and a wait on game
        // time would not end. Three steps of 0.7 s make 2.1 s; the final 0 is written and hidden
        // in the same step.
        co_await eng::Wait::Realtime(kCountdownStep);
        --n;
        // The manager is fetched again after each wait, as it may have gone meanwhile.
        if ((ui = Ui())) SetCountdownText(*ui, n);
    }
    if ((ui = Ui())) ui->CountDownText.SetActive(false);
    SetPaused(false);
}

void PauseControl::ResumeAfterAd() {
    SetTouchControls(true);
    ResumeWithCountdown();
}

void PauseControl::OnPauseReplay() {
    if (gc_.gameStatue != GameState::Playing) return;
    // Checked first, so a refused replay neither runs the advert check nor restarts the level.
    if (!gc_.levelEnd().HasCarriedCola()) {
        if (UIManager* ui = Ui()) ui->ShowTips("携带可乐耗尽，无法继续！");
        return;
    }
    gc_.adRewards().ForceAdCheck();
    // Set before RestartLevel, so that the flag is already in place when the restart runs.
    gc_.FastStartMood = true;
    gc_.RestartLevel();
}

// With a whale the buttons steer it: jump holds it down, kick holds it up.
void PauseControl::OnJumpDown() {
    if (gc_.gameStatue != GameState::Playing) return;
    if (LevelWhale* whale = LevelWhale::Current()) whale->SetDownHeld(true);
    else if (Player* p = GameControl::curPlayer.get()) p->PressJump();
}

void PauseControl::OnJumpUp() {
    if (gc_.gameStatue != GameState::Playing) return;
    if (LevelWhale* whale = LevelWhale::Current()) whale->SetDownHeld(false);
    else if (Player* p = GameControl::curPlayer.get()) p->ReleaseJump();
}

void PauseControl::OnKickDown() {
    // Unlike jump, kick does not look at gameStatue; for the player it asks instead that the
    // object is active.
    if (LevelWhale* whale = LevelWhale::Current()) {
        whale->SetUpHeld(true);
        return;
    }
    Player* p = GameControl::curPlayer.get();
    if (p && p->gameObject().activeInHierarchy()) p->StartKick();
}

void PauseControl::OnKickUp() {
    if (LevelWhale* whale = LevelWhale::Current()) {
        whale->SetUpHeld(false);
        return;
    }
    Player* p = GameControl::curPlayer.get();
    if (p && p->gameObject().activeInHierarchy()) p->StopKick();
}
