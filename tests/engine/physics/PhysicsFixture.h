/*
 * Gives the physics tests a world, a fixed way to step it and short scene builders. A test builds
 * objects, calls Steps and then reads the objects or the Recorder lines. The world is a member of
 * the fixture, so each TEST_F starts with an empty scene.
 */
#pragma once
// Small scene builders and an event recorder for the physics tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace eng;

// Every contact event its object hears, as "Enter:other" lines.
struct Recorder : Component {
    std::vector<std::string> events;
    // Filled by OnCollisionEnter alone, so its indices match the Hit lines and not the whole of
    // events.
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& c) override { events.push_back("Enter:" + c.gameObject().name()); }
    void OnTriggerStay(Collider& c) override { events.push_back("Stay:" + c.gameObject().name()); }
    void OnTriggerExit(Collider& c) override { events.push_back("Exit:" + c.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("Hit:" + c.gameObject->name());
        collisions.push_back(c);
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

// Has no Rigidbody, so the box stays put until a test adds one. The size is the full edge length:
// height 1 centred at y = -0.5 puts the top at 0.
inline GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().set_position(pos);
    auto* box = go->AddComponent<BoxCollider>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return go;
}

// Comes with a Rigidbody and falls unless the test turns gravity off.
inline GameObject* Ball(const std::string& name, Vector3 pos, float radius = 0.5f) {
    GameObject* go = GameObject::Create(name);
    go->transform().set_position(pos);
    go->AddComponent<SphereCollider>()->set_radius(radius);
    go->AddComponent<Rigidbody>();
    return go;
}

inline Rigidbody* BodyOf(GameObject* go) { return go->GetComponent<Rigidbody>(); }

// One fixed step per frame keeps step counts obvious.
constexpr float kStep = 0.02f;

class PhysicsTest : public ::testing::Test {
protected:
    void Steps(int n) { world.RunFrames(n, kStep); }
    World world;
};

}  // namespace physics_test
