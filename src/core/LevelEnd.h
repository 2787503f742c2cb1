#pragma once
// The end of a level: the goal, the failure, the warnings and offers that come
// before a failure, the two timed result entries, and the result panel's replay
// and next buttons with the way to the next level.
#include <functional>

class GameControl;

class LevelEnd {
public:
    explicit LevelEnd(GameControl& gc) : gc_(gc) {}

    // The player reached the goal (only while Playing).
    void OnGoalReached();
    void OnLevelCompleted();
    void OnLevelFailed();
    // The close actions of the hearts and the energy offer.
    void FailAfterReviveDeclined();
    void FailAfterEnergyDeclined();
    void OnLivesExhausted();
    void OnEnergyExhausted();
    // The can fell off or was caught: warned once per level.
    void OnCanMissed();

    // Run by name after the end of a run.
    void ShowGameResultCompleted();
    void ShowGameResultFailed();

    void OnResultNext();
    void OnResultReplay();
    void NextLevel();
    void RestartLevel();
    // Drops empty carried entries; true when a cola is still carried.
    bool HasCarriedCola();

    static constexpr float kWinResultDelay = 5.0f;
    static constexpr float kPlainResultDelay = 4.0f;
    static constexpr float kFailResultDelay = 3.0f;
    // The music fades out before the win completes, or before the failure sound.
    static constexpr float kWinFadeTime = 1.5f;
    static constexpr float kFailFadeTime = 1.0f;

    // Fades the music to silence, then runs then unless a scene load came first.
    void FadeMusicThen(float seconds, std::function<void()> then);

private:
    // True while no scene load has begun since it was made.
    std::function<bool()> SameRun() const;
    void NoColaLeft();
    // Without a carried cola: the message and the way back to the hub.
    void GoOnIfColaLeft(void (LevelEnd::*next)());

    GameControl& gc_;
};
