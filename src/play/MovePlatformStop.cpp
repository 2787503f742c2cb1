/*
 * Finds the platform by searching up from the ground object that entered.
 */
#include "play/MovePlatformStop.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "play/MovePlatform.h"

void MovePlatformStop::OnTriggerEnter(eng::Collider& other) {
    if (hasStopped || !other.gameObject().CompareTag("MoveGround")) return;
    // Set before the platform lookup, so tagged ground without a MovePlatform also uses up the
    // zone.
    hasStopped = true;
    if (MovePlatform* platform = other.gameObject().GetComponentInParent<MovePlatform>()) platform->StopMove();
}
