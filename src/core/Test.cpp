/*
 * Polls the physics world on each Update and reports only through the log, leaving the scene as it
 * is.
 */
#include "core/Test.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void Test::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    timeScale = eng::jsonread::Float(data, "timeScale", timeScale);
}

void Test::Update() {
    // The mask limits the query to one layer, so objects on other layers never turn the answer to
    // "1".
    const int mask = eng::Layers::Mask(eng::Layers::NameToLayer("CokeCan"));
    const bool any = !eng::Physics::OverlapBox(transform().position(), kHalfExtents,
                                               transform().rotation(), mask)
                          .empty();
    eng::Log::Info(any ? "1" : "0");
}

void Test::OnApplicationQuit() { eng::Log::Info("Quit"); }
