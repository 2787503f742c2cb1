#pragma once
// A lift: once the player steps on, it rises along the world up axis to its
// stop point, waiting if it gets too far above the player; the rider stands
// still meanwhile. OnMoveEnd is wired in the scene.
#include "engine/core/MessageEvent.h"
#include "play/MovingPlatform.h"

class MoveUpPlatform : public MovingPlatform {
public:
    static constexpr float kSpeed = 3;
    static constexpr float kWaitDistance = 1.5f;

    bool isChangeTag = true;
    eng::MessageEvent OnMoveEnd;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void StopMove() override;

protected:
    float Along(eng::Vector3 v) const override { return v.y; }
    eng::Vector3 WithAlong(eng::Vector3 v, float a) const override { return {v.x, a, v.z}; }
    eng::Vector3 Direction() const override { return eng::Vector3::Up(); }
    float WaitDistance() const override { return kWaitDistance; }
    float EntrySpeed(const Player&) const override { return kSpeed; }
    float RideSpeed(const Player&) const override { return 0; }
};
