#pragma once
// A capsule whose height counts both caps, along the X, Y or Z axis of its object.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    Axis direction() const { return direction_; }
    void set_direction(Axis a);

    // Radius and total height at a world scale.
    float ScaledRadius(Vector3 scale) const;
    float ScaledHeight(Vector3 scale) const;

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    float MinExtent(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace eng
