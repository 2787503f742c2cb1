#include "play/SpikeTrap.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "play/Player.h"

void SpikeTrap::OnTriggerEnter(eng::Collider& other) {
    if (hasHit || !other.gameObject().CompareTag("Player")) return;
    Player* player = other.gameObject().GetComponentInParent<Player>();
    if (!player) return;
    // Set only once a Player is found, so contacts by other objects don't use up the trap.
    hasHit = true;
    player->ChangeHearts(-kDamage);
}
