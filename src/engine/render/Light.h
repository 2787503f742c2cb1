#pragma once
// A light on the scene. Directional lights shine along their object's forward
// axis; the first enabled one lights the scene, the ambient colour fills the rest.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;

    Vector3 direction() const;

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
};

}  // namespace eng
