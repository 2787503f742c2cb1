/*
 * Filters trigger entries by tag and target kind, then passes a match to Fire, which raises the
 * event and, when isSingle is set, lets it through once.
 */
#include "play/OnTargetEnter.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void OnTargetEnter::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    target = static_cast<TargetKind>(eng::jsonread::Int(data, "target", static_cast<int>(target)));
    isSingle = eng::jsonread::Bool(data, "isSingle", isSingle);
    OnTargetEnterEvent = eng::MessageEvent::Read(data, "OnTargetEnterEvent", gameObject().name());
}

void OnTargetEnter::OnTriggerEnter(eng::Collider& other) {
    const bool player = other.CompareTag("Player");
    const bool can = other.CompareTag("CokeCan");
    if (!player && !can) return;
    if (target == TargetKind::PlayerAndCan || (target == TargetKind::Player && player) ||
        (target == TargetKind::Can && can))
        Fire();
}

void OnTargetEnter::Fire() {
    if (isSingle && hasFired) return;
    // Set before Raise, so a listener that leads back into Fire finds the single shot already
    // used.
    if (isSingle) hasFired = true;
    OnTargetEnterEvent.Raise();
}
