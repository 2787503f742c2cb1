#pragma once
// A pipe: the player going in is hidden and ridden along the pipe's path; the
// can going in is hidden and waits at the exit. At the end everything inside
// is thrown out of the exit, or handed to the pipe's water bubble.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace eng {
class Rigidbody;
}
class Bubble;

class Pipe : public eng::Component {
public:
    static constexpr float kSecondsPerPoint = 0.2f;
    static constexpr float kExitSpeed = 10;

    eng::Ref<eng::GameObject> outPoint;  // child "Out"; its forward is the exit direction
    float pathDuration = 0;
    eng::Vector3 canOffset{0, 0, 0.5f};
    eng::Vector3 playerOffset{0, -0.5f, -0.5f};
    bool isBusy = false;
    std::vector<eng::Ref<eng::Rigidbody>> bodies;
    std::vector<eng::Vector3> pathPoints;
    eng::Ref<eng::GameObject> waterBubble;  // none: throw out of the exit
    eng::Ref<Bubble> bubble;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    void ExitAll();

private:
    eng::Routine OutAction();
    void RidePlayer(eng::Transform& player);
};
