#pragma once
// Turns its object to face the weighted mean of its sources' positions, each
// frame after the others moved, while the constraint is active. Sources of
// weight 0 or less, and missing ones, take no part; with none left the object
// keeps its rotation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace eng {

struct LookAtSource {
    Ref<GameObject> source;
    float weight = 1;
};

class LookAtConstraint : public Component {
public:
    std::vector<LookAtSource> sources;
    bool constraintActive = true;

    // Authored: "sources": [{"source": path, "weight": w}], "constraintActive".
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void LateUpdate() override;

    // The point looked at; false when no source counts.
    bool Target(Vector3& out) const;
};

}  // namespace eng
