#pragma once
// An advert tip that grows each time it shows again: at its first enabling it
// remembers its scale; each later enabling more than 10 s of game time after the
// last growth takes it one step bigger, up to four times that scale. Once more
// than nine adverts were rewarded today it grows no more, keeping its size.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class TipsBigger : public eng::Component {
public:
    static constexpr int kMaxFactor = 4;
    static constexpr float kGrowInterval = 10;  // seconds of game time

    eng::Vector3 baseScale;
    int growFactor = 0;  // 0 before the first enabling
    float lastGrowTime = 0;

    void OnEnable() override;
};
