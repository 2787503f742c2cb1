#pragma once
// The ways back to the hub from a level.
class GameControl;

class SceneExits {
public:
    explicit SceneExits(GameControl& gc) : gc_(gc) {}

    static constexpr float kLeaveDelay = 0.5f;

    // Loads the hub behind the loading screen; pending results and the resume
    // countdown of the level are cancelled.
    void LeaveToHub();
    // The back button: the forced-advert check, then the hub.
    void OnBackButton();
    // Blocks touches and leaves after half a second of real time, with the
    // forced-advert check (no cola left) or without it (next level locked).
    void LeaveToHubDelayed();
    void LeaveSceneDelayed();

private:
    void LeaveDelayed(bool adCheck);
    GameControl& gc_;
};
