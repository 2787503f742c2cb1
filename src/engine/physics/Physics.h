#pragma once
// Queries against the current world's physics, and its global settings.
// Every query first brings the physics up to date with moved transforms.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// Whether trigger colliders count as hits.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

class Physics {
public:
    // Layer masks as Layers::Mask builds them: bit n for layer n.
    static constexpr int AllLayers = ~0;
    // Rays skip the "Ignore Raycast" layer unless asked for it.
    static constexpr int DefaultRaycastLayers = ~Layers::Mask(2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The closest hit along the ray, if any. A ray that starts inside a collider
    // does not hit that collider.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                             int layerMask = DefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders overlapping an oriented box (half extents) or a sphere, in the
    // order the colliders joined the simulation.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::Identity(),
                                             int layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    // The collision matrix: layers a and b stop (or start again) touching.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static Vector3 gravity();
    static void set_gravity(Vector3 g);
    static void SyncTransforms();
};

}  // namespace eng
