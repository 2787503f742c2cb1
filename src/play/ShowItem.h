#pragma once
// A display item turning about an axis; switched off, it goes back to the pose
// it had at its first frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class ShowItem : public eng::Component {
public:
    eng::Ref<eng::GameObject> rotateObj;  // none: this object
    float rotateSpeed = 1;  // 1: a quarter turn a second
    bool isWorld = true;
    eng::Vector3 rotateAxis{0, 1, 0};
    eng::Vector3 startPosition;
    eng::Quaternion startRotation;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override { rotateObj.Remap(m); }

private:
    bool posed_ = false;  // switched off before its first frame: nothing to restore
};
