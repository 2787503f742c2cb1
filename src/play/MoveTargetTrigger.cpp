/*
 * Removes this waypoint from the list of whoever enters. The Player component is searched for
 * upward from the collider's object, but the CanItem downward.
 */
#include "play/MoveTargetTrigger.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "play/CanItem.h"
#include "play/Player.h"

namespace {
void Drop(std::vector<eng::Ref<eng::GameObject>>& list, eng::GameObject* point) {
    // The search is by identity, not order: with points A, B and C listed, passing B leaves A and
    // C. A point no longer listed changes nothing, so passing twice is harmless.
    auto it = std::find(list.begin(), list.end(), eng::Ref<eng::GameObject>(point));
    if (it != list.end()) list.erase(it);
}
}  // namespace

void MoveTargetTrigger::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& entering = other.gameObject();
    if (entering.CompareTag("Player")) {
        if (Player* p = entering.GetComponentInParent<Player>()) Drop(p->moveTargetList, &gameObject());
    } else if (entering.CompareTag("CokeCan")) {
        if (CanItem* can = entering.GetComponentInChildren<CanItem>()) Drop(can->moveTargetList, &gameObject());
    }
}
