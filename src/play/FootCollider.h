#pragma once
// Keeps a physics body under a followed point: the point's x and z, the height
// of this object's parent, plus an offset.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

class FootCollider : public eng::Component {
public:
    eng::Ref<eng::GameObject> followTarget;
    eng::Vector3 offset;
    eng::Ref<eng::Rigidbody> body;

    void Awake() override { body = GetComponent<eng::Rigidbody>(); }
    void FixedUpdate() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override {
        followTarget.Remap(m);
        body.Remap(m);
    }
};
