/*
 * Keeps the target list in step with the zone: an entering object is added if its tag counts, and
 * a leaving one is removed.
 */
#include "play/KickTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"

bool KickTrigger::IsKickable(const eng::GameObject& go) { return go.CompareTag("CokeCan") || go.CompareTag("ScoreItem"); }

void KickTrigger::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& go = other.gameObject();
    if (!IsKickable(go)) return;
    // Entering again while listed adds no second entry, so the single erase on exit removes the
    // object completely.
    if (std::find(targetList.begin(), targetList.end(), eng::Ref<eng::GameObject>(&go)) == targetList.end())
        targetList.push_back(&go);
}

void KickTrigger::OnTriggerExit(eng::Collider& other) {
    eng::GameObject& go = other.gameObject();
    if (!IsKickable(go)) return;
    auto it = std::find(targetList.begin(), targetList.end(), eng::Ref<eng::GameObject>(&go));
    if (it != targetList.end()) targetList.erase(it);
}
