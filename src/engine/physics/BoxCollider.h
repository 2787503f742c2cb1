#pragma once
// A box of the given size (full extents), around the collider's centre.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void set_size(Vector3 s);

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    float MinExtent(Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::One();
};

}  // namespace eng
