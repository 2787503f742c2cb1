/*
 * Builds a Bullet sphere from the radius and scale, using one helper for both the shape and its
 * minimum extent so that they agree.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"

namespace eng {
namespace {
float Scaled(float radius, Vector3 s) {
    // Signs are dropped and the result never falls below 1e-4: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    return std::max(std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}), 1e-4f);
}
}  // namespace

void SphereCollider::set_radius(float r) {
    if (r == radius_) return;
    radius_ = r;
    ShapeChanged();
}

void SphereCollider::Load(const nlohmann::json& data, LoadContext& ctx) {
    Collider::Load(data, ctx);
    radius_ = jsonread::Float(data, "radius", radius_);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(Scaled(radius_, scale));
}

float SphereCollider::MinExtent(Vector3 scale) const { return Scaled(radius_, scale); }

}  // namespace eng
