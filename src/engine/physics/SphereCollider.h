#pragma once
// A sphere around the collider's centre; the largest scale axis scales it.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float r);

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    float MinExtent(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
