#pragma once
// Developer keys: R reloads the scene now shown, holding escape quits the game.
#include "engine/core/Component.h"

class GameCtrl : public eng::Component {
public:
    void Update() override;
};

// An empty marker behaviour that scenes may carry.
class GM : public eng::Component {};
