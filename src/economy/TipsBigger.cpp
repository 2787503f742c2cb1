/*
 * Steps an object's scale up on repeated enabling, with growFactor 0 marking the first.
 */
#include "economy/TipsBigger.h"

#include <algorithm>

#include "data/GameSettings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TipsBigger::OnEnable() {
    const float now = eng::Time::time();
    if (growFactor == 0) {
        baseScale = transform().localScale();
        growFactor = 1;
        lastGrowTime = now;
        return;
    }
    if (GameSettings::Get().TodayAdsPlay > 9 || now - lastGrowTime <= kGrowInterval) return;
    growFactor = std::min(growFactor + 1, kMaxFactor);
    lastGrowTime = now;
    // Multiplies the remembered scale, not the current one, so steps give 2, 3 and 4 times without
    // compounding.
    transform().set_localScale(baseScale * static_cast<float>(growFactor));
}
