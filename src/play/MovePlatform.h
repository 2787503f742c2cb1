#pragma once
// A platform that carries the player forward along its own forward axis at
// the player's running speed, waiting whenever it runs too far ahead.
#include "play/MovingPlatform.h"

class MovePlatform : public MovingPlatform {
public:
    float stopDistance = 1.5f;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void StopMove() override;

protected:
    float Along(eng::Vector3 v) const override { return v.z; }
    eng::Vector3 WithAlong(eng::Vector3 v, float a) const override { return {v.x, v.y, a}; }
    eng::Vector3 Direction() const override;
    float WaitDistance() const override { return stopDistance; }
    float EntrySpeed(const Player& player) const override;
    float RideSpeed(const Player& player) const override { return EntrySpeed(player); }
};
