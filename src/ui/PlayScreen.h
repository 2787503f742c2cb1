#pragma once
// The play screen's widgets: the score text, the energy bar, rows of heart
// icons and the jump and kick buttons in their normal or swapped layout.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class UIManager;

class PlayScreen {
public:
    explicit PlayScreen(UIManager& ui) : ui_(ui) {}

    void SetScore(int score, float delay);
    void SetEnergy(float current, float maximum);
    void ShowHearts(eng::Transform* row, int hearts, int extraHearts, int shown, bool showEmpty);
    void BindJumpKickButtons();

private:
    eng::Routine SetScoreDelay(int score, float delay);
    // Tops the row up to a full row of icons from the pool "HeartItem", when it exists.
    void FillRow(eng::Transform& row);

    UIManager& ui_;
};
