/*
 * Registers an empty handler so that the footstep event finds a receiver.
 */
#include "play/PlayerShow.h"

#include "engine/core/GameObject.h"

void PlayerShow::Awake() {
    eng::MessageTable::Add(this, "FootStepEvent", [] {});
}
