#pragma once
// The level's player character: its state flags, score, hearts and energy, and
// the level start. Movement, kicks, jumps, the drink intro and the can come with
// level play; they build on the fields and operations here.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Player : public eng::Component {
public:
    // Movement allowed; cleared by a fall into a death zone.
    bool CanMove = true;
    // The player is in control: kicks, jumps and the energy drain need it.
    bool HasControl = false;
    // A normal level's play has begun.
    bool IsLevelRunning = false;
    // The can reached the goal (the player's own arrival does not set it).
    bool IsWin = false;
    int Score = 0;
    // Coin bonus of the run: 0.2 pays 20 percent more.
    double CoinBonus = 0;
    int Hearts = 0;
    int ExtraHearts = 0;
    int MaxHearts = 0;
    float Energy = 0;
    float MaxEnergy = 0;
    int ColaEnergy = 0;
    bool isFreePlay = false;
    // Input requests handed to the movement.
    bool jumpRequested = false;
    bool kickHeld = false;

    void Awake() override;
    void Start() override;

    // Runs the level start: energy, loading screen, title, then control.
    void StartLevelStart();
    void AddEnergy(float n);
    void RaiseMaxEnergy(float n);
    // Hearts back to the character's, and the hearts row redrawn.
    void RefreshHearts();
    void PressJump();
    void ReleaseJump();
    void StartKick();
    void StopKick();

private:
    eng::Routine LevelStartDrink();
    void ShowEnergy() const;
};
