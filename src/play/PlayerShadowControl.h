#pragma once
// The player's own shadow object.
#include "play/ShadowControl.h"

class PlayerShadowControl : public ShadowControl {
public:
    void Refresh() override { gameObject().SetActive(ShadowsWanted()); }
};
