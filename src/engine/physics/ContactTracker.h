#pragma once
// Turns the touching pairs Bullet found in a step into events: trigger enter,
// stay and exit, and collision enter. Each event reaches every component on the
// collider's object and on its body's object (once when they are the same).
// A collider that leaves the simulation (disabled, deactivated or destroyed)
// takes its pairs with it silently: neither side gets an exit, and coming back
// while still overlapping gives both sides a new enter.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace eng {

class PhysicsWorld;

class ContactTracker {
public:
    // Reads the contact manifolds after a step. Solid colliders touch within
    // touchDistance; a trigger must overlap.
    void Collect(const PhysicsWorld& world, float touchDistance);
    // Sends the events of the last Collect, in detection order, exits last.
    void Deliver();
    // Drops every pair of the collider without telling anyone.
    void Forget(uint64_t serial);

private:
    struct Side {
        Ref<Collider> collider;
        uint64_t serial = 0;
        uint32_t generation = 0;
        Vector3 velocity;
    };
    struct Touch {
        Side a, b;  // a has the smaller serial
        bool trigger = false;
        std::vector<ContactPoint> points;  // normals toward a
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Touch touch;
    };

    static bool Live(const Side& s);
    static void Send(const Side& to, const Side& from, Kind kind, const Touch* touch);
    static Collision Report(const Side& self, const Side& other, const Touch& t, bool selfIsA);

    std::vector<Touch> known_;  // pairs touching after the last step, sorted by serials
    std::vector<Event> events_;
};

}  // namespace eng
