#pragma once
// Builds object trees from authored JSON. An object is
//   {"name": "Can", "tag": "CokeCan", "layer": 0, "active": true,
//    "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Rigidbody", "mass": 1}],
//    "children": [ ... ]}
// or {"template": "Effect/Smoke", ...overrides}, a copy of a template asset.
// Trees are built dormant; the caller wakes them once they are in place.
#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"

namespace eng {

class ObjectLoader {
public:
    // Objects nest at most this deep, templates included in templates counted in.
    static constexpr int kMaxDepth = 64;

    // Returns the dormant root, or nullptr (with errors in ctx) when the data is bad.
    // depth: how deep the root sits in a tree being built (an included template).
    static GameObject* Build(const nlohmann::json& data, Transform* parent, LoadContext& ctx, int depth = 0);

private:
    static GameObject* BuildNode(const nlohmann::json& data, Transform* parent, LoadContext& ctx, int depth);
    static void ApplyCommon(const nlohmann::json& data, GameObject& go, LoadContext& ctx);
};

}  // namespace eng
