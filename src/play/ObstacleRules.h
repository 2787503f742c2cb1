#pragma once
// The velocity rules of the small obstacles, and their shared wobble.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

struct ObstacleRules {
    // Jellyfish and springs send a body up at least this fast.
    static constexpr float kBounceSpeed = 10;

    // v with its vertical part turned upward and raised to at least minUp.
    static eng::Vector3 Bounce(eng::Vector3 v, float minUp = kBounceSpeed);
    // v with its horizontal parts scaled by factor.
    static eng::Vector3 SlowHorizontal(eng::Vector3 v, float factor);

    // The body of a collider whose object carries one of the tags, or none.
    static eng::Rigidbody* TaggedBody(eng::Collider& other, const char* tagA, const char* tagB = nullptr);

    // A scale punch of target that sets busy while it runs; busy is owned by
    // owner, so a destroyed owner is never written to.
    template <class Owner>
    static void Wobble(Owner& owner, eng::Transform& target, eng::Vector3 punch, float seconds, int vibrato,
                       bool Owner::*busy) {
        owner.*busy = true;
        eng::Ref<Owner> self(&owner);
        StartWobble(target, punch, seconds, vibrato, [self, busy] {
            if (Owner* o = self.get()) o->*busy = false;
        });
    }

private:
    static void StartWobble(eng::Transform& target, eng::Vector3 punch, float seconds, int vibrato,
                            std::function<void()> done);
};
