#pragma once
// A rainbow pickup of a level: its model "Modle" always faces the main camera
// (through the look-at constraint among its children) and, when the character
// or the can reaches its trigger, shrinks away in 0.5 s with the rainbow sound.
// Which of the two reaches it, and whether only once, are the trigger's own
// settings (OnTargetEnter).
#include "play/OnTargetEnter.h"

class RainbowControl : public OnTargetEnter {
public:
    void Awake() override;
    void OnRainbowReached();
};
