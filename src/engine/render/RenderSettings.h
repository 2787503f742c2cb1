#pragma once
// How a scene is lit and drawn as a whole. A scene carries at most one; the
// active scene's wins over the persistent one, and without any the defaults hold.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

class RenderSettings : public Component {
public:
    Color ambientColor{0.42f, 0.44f, 0.50f, 1};
    bool fog = false;
    Color fogColor{0.7f, 0.8f, 0.9f, 1};
    float fogStart = 30;
    float fogEnd = 120;
    bool shadows = true;
    // Fraction of the window's pixels the 3D view is drawn at, 0.25..1.
    float renderScale = 1;

    // The settings in force; defaults when no scene has any.
    static const RenderSettings& Current();

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
};

}  // namespace eng
