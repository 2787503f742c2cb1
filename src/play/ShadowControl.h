#pragma once
// Shadow objects switched on and off together by the shadow setting and the
// level's own "no shadows" flag. Controls join the list when they wake and
// leave it when RefreshAll finds them destroyed.
#include <vector>

#include "engine/core/Component.h"

class ShadowControl : public eng::Component {
public:
    static std::vector<eng::Ref<ShadowControl>> shadowControls;

    void Awake() override;
    virtual void Refresh() {}

    static void RefreshAll();
    // Shadows are wanted now: the setting is on and the level does not turn them off.
    static bool ShadowsWanted();
};
