#pragma once
// Base of every interface component. Enabling or disabling one changes what the
// interface holds, so it bumps a version that tells the draw list to rebuild;
// setters that move or resize things without changing the parts bump another
// that tells it to lay out again.
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

class UiBehaviour : public Component {
public:
    // Changes whenever an interface component is enabled or disabled anywhere.
    static uint64_t structureVersion() { return version_; }
    static void MarkStructureChanged() { ++version_; }
    static uint64_t layoutVersion() { return layoutVersion_; }
    static void MarkLayoutChanged() { ++layoutVersion_; }

    // Overrides call these first.
    void OnEnable() override { MarkStructureChanged(); }
    void OnDisable() override { MarkStructureChanged(); }

private:
    static inline uint64_t version_ = 1;
    static inline uint64_t layoutVersion_ = 1;
};

}  // namespace eng
