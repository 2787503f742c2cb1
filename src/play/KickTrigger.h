#pragma once
// The kick zone in front of the player: collects the can and the score items
// inside it while it is on. The player's kick reads the list and switches the
// zone off again, which empties it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class KickTrigger : public eng::Component {
public:
    // Objects tagged "CokeCan" or "ScoreItem" now inside the zone, without duplicates.
    // A target destroyed inside the zone stays as a none entry until the kick drops it.
    std::vector<eng::Ref<eng::GameObject>> targetList;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnDisable() override { targetList.clear(); }

    static bool IsKickable(const eng::GameObject& go);
};
