#pragma once
// Tweens started by name: each entry, when its message reaches this object
// (from a timeline's events, say), moves and/or turns its target to a local
// pose in the given seconds. The tweens die with the target.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace eng {

struct MessageTween {
    std::string function;
    Ref<GameObject> target;
    std::optional<Vector3> position;  // local
    std::optional<Vector3> rotation;  // local Euler angles
    float seconds = 1;
    Ease ease = Ease::InOutQuad;
};

class MessageTweens : public Component {
public:
    std::vector<MessageTween> moves;

    // Authored: "moves": [{"function": name, "target": path, "position": [x, y, z],
    // "rotation": [x, y, z], "seconds": s, "ease": "Linear" | "InQuad" | ...}].
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    // Before the first frame, so moves set after the component was added count too.
    void Start() override;
    void Run(const MessageTween& move);
};

}  // namespace eng
