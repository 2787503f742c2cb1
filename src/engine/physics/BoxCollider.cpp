/*
 * Turns a box's size and the scale passed in into a Bullet shape. BuildShape and MinExtent share
 * HalfExtents, so the reported extent matches the shape built.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/physics/BulletMath.h"

namespace eng {
namespace {
constexpr float kMinHalf = 1e-4f;

// The absolute value accepts mirrored scales: size 2 at scale -3 gives 3. The floor keeps flat
// boxes from having zero thickness.
Vector3 HalfExtents(Vector3 size, Vector3 scale) {
    auto half = [](float s, float k) { return std::max(std::fabs(s * k) * 0.5f, kMinHalf); };
    return {half(size.x, scale.x), half(size.y, scale.y), half(size.z, scale.z)};
}
}  // namespace

void BoxCollider::set_size(Vector3 s) {
    // An unchanged size skips ShapeChanged.
    if (s == size_) return;
    size_ = s;
    ShapeChanged();
}

void BoxCollider::Load(const nlohmann::json& data, LoadContext& ctx) {
    Collider::Load(data, ctx);
    size_ = jsonread::Vec3(data, "size", size_);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    Vector3 h = HalfExtents(size_, scale);
    // Bullet keeps the margin inside the box, and thin for thin boxes.
    return std::make_unique<btBoxShape>(bt::ToBt(h));
}

float BoxCollider::MinExtent(Vector3 scale) const {
    Vector3 h = HalfExtents(size_, scale);
    return std::min({h.x, h.y, h.z});
}

}  // namespace eng
