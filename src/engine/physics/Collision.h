#pragma once
// What a component hears when its collider starts touching another solid one.
// Pointers are valid for the duration of the callback.
#include <vector>

#include "engine/math/Vector.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // away from the other collider, toward this one
    float separation = 0;  // negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, if it has one
    GameObject* gameObject = nullptr;  // the other collider's object
    // This body's velocity minus the other's, at the start of the step.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace eng
