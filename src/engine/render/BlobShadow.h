#pragma once
// A soft round shadow dropped from its object onto the first surface below it,
// while shadows are on. Switching the object off hides it, which is how shadow
// objects are turned on and off as a group.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace eng {

class BlobShadow : public Component {
public:
    float radius = 0.5f;
    float opacity = 0.5f;
    // How far below the object a surface may be; farther surfaces get no shadow.
    float maxDistance = 10;

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
};

}  // namespace eng
