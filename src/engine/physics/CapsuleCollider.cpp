/*
 * Turns a capsule's radius, height and axis into a Bullet shape for a given scale. Both scaled
 * measures ignore sign, and BuildShape and MinExtent share ScaledRadius so that they agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"

namespace eng {

void CapsuleCollider::set_radius(float r) {
    if (r == radius_) return;
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::set_height(float h) {
    if (h == height_) return;
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::set_direction(Axis a) {
    if (a == direction_) return;
    direction_ = a;
    ShapeChanged();
}

float CapsuleCollider::ScaledRadius(Vector3 s) const {
    float a = std::fabs(s.x), b = std::fabs(s.y), c = std::fabs(s.z);
    // A capsule stays round, so the larger of the two scales across its axis wins: along Y, scale
    // (2, 1, 3) multiplies the radius by 3.
    float across = direction_ == Axis::X ? std::max(b, c) : direction_ == Axis::Y ? std::max(a, c) : std::max(a, b);
    return std::max(std::fabs(radius_) * across, 1e-4f);
}

float CapsuleCollider::ScaledHeight(Vector3 s) const {
    float along = std::fabs(s[static_cast<int>(direction_)]);
    // Height counts both end caps, so it cannot be less than two radii; at that limit the capsule
    // is a sphere.
    return std::max(std::fabs(height_) * along, 2 * ScaledRadius(s));
}

void CapsuleCollider::Load(const nlohmann::json& data, LoadContext& ctx) {
    Collider::Load(data, ctx);
    radius_ = jsonread::Float(data, "radius", radius_);
    height_ = jsonread::Float(data, "height", height_);
    int axis = jsonread::Int(data, "direction", static_cast<int>(direction_));
    // Other numbers leave the direction as it was.
    if (axis >= 0 && axis <= 2) direction_ = static_cast<Axis>(axis);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    float r = ScaledRadius(scale);
    // Bullet wants the length between the cap centres: height 2 with radius 0.5 gives 1.
    float cylinder = ScaledHeight(scale) - 2 * r;
    switch (direction_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

float CapsuleCollider::MinExtent(Vector3 scale) const { return ScaledRadius(scale); }

}  // namespace eng
