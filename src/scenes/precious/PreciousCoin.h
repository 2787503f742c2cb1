#pragma once
// One pooled coin of the coin scene. A tap while the run is on counts it once,
// shrinks the visible coin (the first child) in 0.5 s and then gives it back to
// its pool, which frees its place.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandler.h"

class PoolObjectControl;

class PreciousCoin : public eng::Component, public eng::PointerHandler {
public:
    static constexpr int coinValue = 10;
    bool collected = false;

    void Awake() override;
    void OnEnable() override;
    bool HandlesPointer(eng::PointerEventKind kind) const override { return kind == eng::PointerEventKind::Down; }
    void OnPointer(eng::PointerEvent& e) override;
    void Tap();

private:
    eng::Transform* visible() const;
    eng::Ref<PoolObjectControl> control_;
    eng::Vector3 scale_{1, 1, 1};
};
