#pragma once
// The shared part of the level's moving platforms: set off when the player
// first steps on, move the body each physics step at the speed PlatformMotion
// chooses, and stop for good at the stop marker. The kinds differ in the axis
// they travel and watch, their speed and what happens when they stop.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace eng {
class Rigidbody;
}
class Player;

class MovingPlatform : public eng::Component {
public:
    float targetSpeed = 0;
    float currentSpeed = 0;
    bool isMoving = false;
    bool isActivated = false;
    bool isWaiting = false;
    eng::Ref<eng::Rigidbody> body;
    eng::Ref<eng::GameObject> stop;  // none or at the origin: no stop point
    eng::Vector3 stopPosition;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    void StartMove() { isMoving = true; }
    virtual void StopMove() = 0;
    // The child "MoveGround" stops counting as moving ground.
    void SetTag();

protected:
    static constexpr float kTagDelay = 0.5f;

    // The coordinate the platform watches (z or y).
    virtual float Along(eng::Vector3 v) const = 0;
    virtual eng::Vector3 WithAlong(eng::Vector3 v, float a) const = 0;
    virtual eng::Vector3 Direction() const = 0;
    virtual float WaitDistance() const = 0;
    // Entry speed and the speed the player runs at while riding.
    virtual float EntrySpeed(const Player& player) const = 0;
    virtual float RideSpeed(const Player& player) const = 0;

private:
    eng::Vector3 Position() const;
    void MoveTo(eng::Vector3 p);
};
