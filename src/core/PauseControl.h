#pragma once
// Pause and resume inside a level, and the play buttons. Pausing stops the game
// clock; resuming from the pause button first counts 3, 2, 1 in real time. The
// unpause gives control back only while the player has hearts and energy.
#include "engine/core/Routine.h"

class GameControl;

class PauseControl {
public:
    explicit PauseControl(GameControl& gc) : gc_(gc) {}

    static constexpr float kCountdownStep = 0.7f;

    void SetPaused(bool paused);
    void SetTouchControls(bool on);
    // The pause button: pause, or resume with the countdown.
    void OnPauseButton();
    void ResumeWithCountdown();
    // Ends a running countdown without unpausing (the level is left or restarted).
    void StopCountdown();
    // Both buttons of the messages that confirm an advert reward during play.
    void ResumeAfterAd();
    // The replay button of the pause screen.
    void OnPauseReplay();
    void OnJumpDown();
    void OnJumpUp();
    void OnKickDown();
    void OnKickUp();

private:
    eng::Routine ContinueCountDown();
    void ShowPauseImages(bool paused);

    GameControl& gc_;
};
