/*
 * Ends the lift's ride: the end event is raised at once, while the tag change, if enabled, follows
 * 0.5 seconds later.
 */
#include "play/MoveUpPlatform.h"

#include "engine/assets/JsonRead.h"

void MoveUpPlatform::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    MovingPlatform::Load(data, ctx);
    isChangeTag = eng::jsonread::Bool(data, "isChangeTag", isChangeTag);
    OnMoveEnd = eng::MessageEvent::Read(data, "OnMoveEnd", gameObject().name());
}

void MoveUpPlatform::StopMove() {
    isMoving = false;
    if (isChangeTag) Invoke("SetTag", kTagDelay, [this] { SetTag(); });
    OnMoveEnd.Raise();
}
