/*
 * Stateless helpers that compute new velocities, pick out tagged bodies and start the wobble
 * tween.
 */
#include "play/ObstacleRules.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

// A fall at -12 becomes 12, while -3 is raised to the default 10; x and z pass through.
eng::Vector3 ObstacleRules::Bounce(eng::Vector3 v, float minUp) { return {v.x, std::max(std::fabs(v.y), minUp), v.z}; }

eng::Vector3 ObstacleRules::SlowHorizontal(eng::Vector3 v, float factor) { return {v.x * factor, v.y, v.z * factor}; }

eng::Rigidbody* ObstacleRules::TaggedBody(eng::Collider& other, const char* tagA, const char* tagB) {
    const eng::GameObject& go = other.gameObject();
    // tagB may be null, so it is tested before CompareTag gets it.
    if (!go.CompareTag(tagA) && !(tagB && go.CompareTag(tagB))) return nullptr;
    return other.attachedRigidbody();
}

void ObstacleRules::StartWobble(eng::Transform& target, eng::Vector3 punch, float seconds, int vibrato,
                                std::function<void()> done) {
    eng::Tweens::PunchScale(target, punch, seconds, vibrato, 1).OnComplete(std::move(done));
}
