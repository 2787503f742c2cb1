// One physics step of a level-sized scene: 500 static boxes and 20 dynamic bodies
// (goal: at most 0.5 ms per step).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace eng;

namespace {
void BM_PhysicsStep(benchmark::State& state) {
    World world;
    // A 25 × 20 grid of floor tiles and pillars.
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("Static" + std::to_string(i));
        float x = static_cast<float>(i % 25) * 2, z = static_cast<float>(i / 25) * 2;
        bool pillar = i % 7 == 0;
        go->transform().set_position({x, pillar ? 1.0f : -0.5f, z});
        go->AddComponent<BoxCollider>()->set_size(pillar ? Vector3{0.5f, 2, 0.5f} : Vector3{2, 1, 2});
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("Dynamic" + std::to_string(i));
        go->transform().set_position({3.0f + static_cast<float>(i % 5) * 4, 2.0f + static_cast<float>(i / 5),
                                      3.0f + static_cast<float>(i / 5) * 4});
        if (i % 2) {
            go->AddComponent<SphereCollider>();
        } else {
            go->AddComponent<BoxCollider>();
        }
        auto* rb = go->AddComponent<Rigidbody>();
        rb->set_velocity({static_cast<float>(i % 3) - 1, 0, static_cast<float>(i % 4) - 1.5f});
        bodies.push_back(rb);
    }
    PhysicsWorld& physics = *world.GetSystem<PhysicsWorld>();
    world.RunFrames(50, 0.02f);  // landed
    const bool keepAwake = state.range(0) != 0;
    for (auto _ : state) {
        if (keepAwake)
            for (Rigidbody* rb : bodies) rb->WakeUp();
        physics.FixedStep(0.02f);
    }
}
// 1: every body kept awake (the worst case); 0: bodies fall asleep once settled.
BENCHMARK(BM_PhysicsStep)->ArgName("awake")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
}  // namespace
