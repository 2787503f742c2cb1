#pragma once
// One tuft of a grass patch: it wobbles when the player or the can brushes it.
#include "engine/core/Component.h"

class GrassGroupItem : public eng::Component {
public:
    bool isBusy = false;

    void OnTriggerEnter(eng::Collider& other) override;
};
