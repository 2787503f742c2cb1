#pragma once
// A rainbow bridge over a gap: a circular arc from the object's origin to
// length along its z axis, drawn point by point by the line renderer among its
// children while the child "Cloud" rides the growing end, and with
// isAddCollider a child "Collider" on the layer "Ground" whose mesh is the
// line's ribbon, baked again every frame of the build, so the character and
// the can walk on it. Without isAddCollider the bridge is only drawn and its
// rigid body is removed at the start.
//
// The line is authored turned +90° about x: its points are stored turned −90°
// about x, so the arc lies in the bridge's y-z plane. The build starts at scene
// start with isBuildAwake, else when BuildBridge is called (it is also a
// message, so a level trigger can send it); it takes length / buildSpeed
// seconds of game time and runs as the routine "BuildSequence" of this
// component, so it stops with the scene. A length or build speed of 0 or less,
// or an angle outside (0°, 180°], logs and builds nothing (RainbowArc).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshData.h"
#include "scenes/rainbow/RainbowArc.h"

class RainbowBridge : public eng::Component {
public:
    // ---- authored ----
    float length = 10;      // the chord, along z
    float angle = 90;       // degrees the arc subtends at its centre
    float buildSpeed = 10;  // of the front along z, per second
    bool isAddCollider = false;
    bool isBuildAwake = true;

    // ---- state ----
    float radius = 0;
    float centreZ = 0;
    float centreDepth = 0;  // of the circle's centre below the chord
    eng::Vector3 frontPosition;  // local, where the cloud is
    bool buildDone = false;
    int pointIndex = 0;  // the line's last point

    void Awake() override;
    void Start() override;
    // Computes the arc, makes the collider (with isAddCollider) and starts the
    // build; called again, it starts the build over on the same line and collider.
    void BuildBridge();
    // Above the chord at z: 0 at both ends (0 before a build).
    float ArcHeight(float z) const;

    eng::LineRenderer* line() const { return line_.get(); }
    eng::MeshCollider* meshCollider() const { return collider_.get(); }

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

private:
    eng::Routine BuildSequence();
    void AddPoint(eng::Vector3 point);

    std::optional<RainbowArc> arc_;
    eng::Ref<eng::LineRenderer> line_;
    eng::Ref<eng::GameObject> cloud_;
    eng::Ref<eng::MeshCollider> collider_;
    eng::MeshData mesh_;
};
