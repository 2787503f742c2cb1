/*
 * Builds an arched bridge over several frames. BuildBridge checks the authored numbers through
 * RainbowArc, resets the line, cloud and mesh, and starts BuildSequence. That routine asks the arc
 * each frame for the points the front has passed, hands them to AddPoint, moves the cloud and
 * bakes the collider's mesh anew. Start must have found the line first, since BuildBridge does
 * nothing without it.
 */
#include "scenes/rainbow/RainbowBridge.h"

#include <cstdio>
#include <vector>

#include "engine/assets/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

void RainbowBridge::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead read(data, ctx, "RainbowBridge");
    read.Float("length", length);
    read.Float("angle", angle);
    read.Float("buildSpeed", buildSpeed);
    read.Bool("isAddCollider", isAddCollider);
    read.Bool("isBuildAwake", isBuildAwake);
}

void RainbowBridge::Awake() { eng::MessageTable::Add(this, "BuildBridge", [this] { BuildBridge(); }); }

void RainbowBridge::Start() {
    if (!isAddCollider)
        if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) eng::GameObject::Destroy(body);
    eng::Transform* cloud = transform().Find("Cloud");
    cloud_ = cloud ? &cloud->gameObject() : nullptr;
    if (!cloud) eng::Log::Error("Cloud is null");
    line_ = gameObject().GetComponentInChildren<eng::LineRenderer>(true);
    if (eng::LineRenderer* line = line_.get()) {
        line->transform().set_localPosition({});
        // Point 0 is the bridge's start and has to exist before a build, because AddPoint only
        // writes the points after it.
        if (line->positionCount() < 1) line->set_positionCount(1);
        line->SetPosition(0, {});
    } else {
        eng::Log::Error("LineRenderer is null");
    }
    if (isBuildAwake) BuildBridge();
}

void RainbowBridge::BuildBridge() {
    eng::LineRenderer* line = line_.get();
    if (!line) {
        eng::Log::Error("LineRenderer is null");
        return;
    }
    // Invalid numbers leave arc_ empty, which also ends a build still running at its next loop
    // test and makes ArcHeight return 0.
    arc_ = RainbowArc::Make(length, angle, buildSpeed);
    if (!arc_) return;  // logged
    radius = static_cast<float>(arc_->radius);
    centreZ = static_cast<float>(arc_->centreZ);
    centreDepth = static_cast<float>(arc_->centreDepth);
    frontPosition = {};
    buildDone = false;
    // A second build starts over rather than running on from the first one's last point.
    StopRoutine("BuildSequence");
    pointIndex = 0;
    line->set_positionCount(1);
    if (eng::GameObject* cloud = cloud_.get()) cloud->transform().set_localPosition({});
    char height[32];
    std::snprintf(height, sizeof height, "%.5f", arc_->Height());
    eng::Log::Info(std::string("Height: ") + height);
    // Made only once, so a repeated build reuses it. It copies the line's local position and
    // rotation because its mesh is baked from that line.
    if (isAddCollider && !collider_.get()) {
        eng::GameObject* go = eng::GameObject::Create("Collider");
        go->transform().SetParent(&transform(), false);
        go->transform().set_localPosition(line->transform().localPosition());
        go->transform().set_localRotation(line->transform().localRotation());
        const int ground = eng::Layers::NameToLayer("Ground");
        if (ground >= 0) go->set_layer(ground);
        else eng::Log::Error("layer Ground is not defined; the bridge's collider stays on the default layer");
        collider_ = go->AddComponent<eng::MeshCollider>();
    }
    mesh_ = {};
    StartRoutine(BuildSequence(), "BuildSequence");
}

float RainbowBridge::ArcHeight(float z) const { return arc_ ? arc_->ArcHeight(z) : 0; }

// Needs a live line, which BuildSequence has checked in its loop condition. The index goes up
// first, so the first added point becomes point 1 and the line then holds two.
void RainbowBridge::AddPoint(eng::Vector3 point) {
    eng::LineRenderer* line = line_.get();
    ++pointIndex;
    line->set_positionCount(pointIndex + 1);
    // The height changes only when a point is added, so between points the cloud moves along z at
    // the last point's height.
    frontPosition.y = point.y;
    // Stored turned back, for the line's own +90° about x.
    line->SetPosition(pointIndex, eng::Quaternion::Euler(-90, 0, 0) * (line->transform().localPosition() + point));
}

eng::Routine RainbowBridge::BuildSequence() {
    if (buildDone) co_return;
    co_await eng::Wait::NextFrame();
    std::vector<eng::Vector3> added;
    while (arc_ && line_.get()) {
        // Step appends, so last frame's points must go first. At speed 10, a first frame of 0.05 s
        // puts the front at 0.5 and adds points at 0.2, 0.4 and 0.6.
        added.clear();
        arc_->Step(eng::Time::deltaTime(), added);
        frontPosition.z = arc_->frontZ;
        buildDone = arc_->buildDone;
        for (const eng::Vector3& p : added) AddPoint(p);
        if (eng::GameObject* cloud = cloud_.get()) cloud->transform().set_localPosition(frontPosition);
        if (eng::MeshCollider* collider = collider_.get()) {
            line_.get()->BakeMesh(mesh_);
            collider->SetMesh(mesh_);
        }
        // Tested only after the points, cloud and collider are updated, so the last stretch is
        // drawn and baked before the routine ends.
        if (buildDone) co_return;
        co_await eng::Wait::NextFrame();
    }
}
