#pragma once
// Base of every interface component. Enabling or disabling one changes what the
// interface holds, so it bumps a version that tells the draw list to rebuild.
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

class UiBehaviour : public Component {
public:
    // Changes whenever an interface component is enabled or disabled anywhere.
    static uint64_t structureVersion() { return version_; }
    static void MarkStructureChanged() { ++version_; }

    // Overrides call these first.
    void OnEnable() override { MarkStructureChanged(); }
    void OnDisable() override { MarkStructureChanged(); }

private:
    static inline uint64_t version_ = 1;
};

}  // namespace eng
