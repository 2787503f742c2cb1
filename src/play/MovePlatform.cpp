/*
 * Supplies the forward platform's speed, axis and stop. Motion follows the platform's own forward
 * axis, while progress is compared on world z.
 */
#include "play/MovePlatform.h"

#include "engine/assets/JsonRead.h"
#include "play/Player.h"

void MovePlatform::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    MovingPlatform::Load(data, ctx);
    stopDistance = eng::jsonread::Float(data, "stopDistance", stopDistance);
}

eng::Vector3 MovePlatform::Direction() const { return transform().forward(); }

float MovePlatform::EntrySpeed(const Player& player) const { return player.origMoveSpeed; }

void MovePlatform::StopMove() {
    isMoving = false;
    // The ground keeps its tag for another 0.5 seconds after the platform halts.
    Invoke("SetTag", kTagDelay, [this] { SetTag(); });
}
