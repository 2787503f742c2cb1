#pragma once
// A water bubble: it swallows the player and the can, and once the player is
// seated floats to its target and lets both go there. It carries once. With
// isMove off a scene sequence moves it instead and it never lets go by itself.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace eng {
class Rigidbody;
}

class Bubble : public eng::Component {
public:
    eng::Ref<eng::GameObject> moveTarget;      // child "MoveTarget"
    eng::Ref<eng::Animator> animator;          // first in the children
    eng::Ref<eng::GameObject> canPosition;     // child "CanPosition"
    eng::Ref<eng::GameObject> playerPosition;  // child "PlayerPosition"
    std::vector<eng::Ref<eng::Rigidbody>> targetList;
    float travelTime = 0;
    eng::Ref<eng::GameObject> canParent;
    bool isMove = true;
    std::function<void()> OnMove;
    eng::Vector3 targetPosition;
    float moveSpeed = 10;
    eng::Vector3 cameraOffset{2, -2, -2};
    bool hasCan = false;

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    void TakePlayer(eng::GameObject& player);
    void TakeCan(eng::GameObject& can);
    void PlayEnter();
    void StartMove();
    void ReleaseAll();

private:
    bool Carries(eng::Rigidbody* body) const;
    // A missing seat child seats on the bubble itself.
    eng::Transform& Seat(const eng::Ref<eng::GameObject>& seat);
    eng::Routine SetTargetPosition();
};
