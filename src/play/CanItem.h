#pragma once
// The cola can. Its flight is ordinary rigid-body physics, except that while it
// has move targets left, every physics step bends its horizontal velocity onto
// the line toward the first target, so a kicked can follows the level's route.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

class CanItem : public eng::Component {
public:
    // Target points still ahead; only the first steers. Shrunk by the waypoint triggers.
    std::vector<eng::Ref<eng::GameObject>> moveTargetList;
    eng::Ref<eng::Rigidbody> body;
    eng::Vector3 planarVelocity;
    // Unit horizontal direction toward the first target; kicks and bombs launch along it.
    eng::Vector3 moveForward;
    // Held by a trap: kinematic until a kick frees it.
    bool isInTrap = false;

    void Awake() override;
    void OnEnable() override { StartSteering(); }
    void RemapRefs(const eng::RefRemap& m) override;

    void StartSteering();
    void StopSteering();
    // Upright and facing the route, before a launch.
    void ResetUpright();
    bool IsSteering() const { return IsRoutineRunning("FixedMove"); }

    // The horizontal unit direction from one point toward another (zero when level with it).
    static eng::Vector3 HeadingTo(eng::Vector3 from, eng::Vector3 to);
    // The velocity steering aims at: the horizontal speed kept, put on the line
    // along moveForward in the sense of travel, the vertical speed untouched.
    static eng::Vector3 PlanarTarget(eng::Vector3 velocity, eng::Vector3 moveForward);
    // One steering step: the velocity turned 40 % of the way to its planar target.
    static eng::Vector3 SteerVelocity(eng::Vector3 velocity, eng::Vector3 moveForward);

private:
    eng::Routine FixedMove();
    // Drops targets that no longer exist from the front; the first live one, or none.
    eng::GameObject* FirstTarget();
};
