/*
 * Ignores new touches while isBusy is set; the flag is handed to the shared wobble, so one tuft
 * never runs two at once.
 */
#include "play/GrassGroupItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "play/ObstacleRules.h"

void GrassGroupItem::OnTriggerEnter(eng::Collider& other) {
    const eng::GameObject& go = other.gameObject();
    if (isBusy || !(go.CompareTag("Player") || go.CompareTag("CokeCan"))) return;
    ObstacleRules::Wobble(*this, transform(), eng::Vector3::Down() * 0.2f, 0.6f, 1, &GrassGroupItem::isBusy);
}
