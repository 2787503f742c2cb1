#pragma once
// What the carriers (pipes, bubbles, hooks) do to a body they take out of
// physics and give back.
namespace eng {
class Rigidbody;
}

struct CarriedBody {
    // Velocity and spin zeroed.
    static void Still(eng::Rigidbody& body);
    // Still, and moved only by the carrier.
    static void Hold(eng::Rigidbody& body);
    // The can's contacts while carried: discrete; once it flies again: continuous,
    // as after a kick.
    static void Discrete(eng::Rigidbody& body);
    static void Continuous(eng::Rigidbody& body);
};
