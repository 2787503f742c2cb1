/*
 * Finds the Player on the same object at wake-up and clears its hasJump flag once a jump has
 * actually been started.
 */
#include "play/PlayerCharacterController.h"

#include "engine/core/GameObject.h"
#include "play/Player.h"

void PlayerCharacterController::Awake() {
    CharacterMovement::Awake();
    player = GetComponent<Player>();
}

void PlayerCharacterController::Jump() {
    if (!jump() || !canJump() || !isGrounded() || jumpButtonHeldTime() > jumpToleranceTime()) return;
    StartJump();
    if (player) player->hasJump = false;
}
