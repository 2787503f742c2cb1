#pragma once
// The Bullet objects behind the physics components, and what was last synced
// from their transforms. Only the physics folder looks inside.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

class Collider;
class Rigidbody;
class CharacterMovement;
class PhysicsWorld;

// Tells a Bullet object's owner apart (its user index).
enum class BulletOwner : int { None = 0, Collider = 1, Body = 2 };

struct ColliderState {
    PhysicsWorld* world = nullptr;  // set while registered
    uint64_t serial = 0;            // registration order; names the collider in contact pairs
    uint32_t generation = 0;        // bumps on every registration
    std::unique_ptr<btCollisionShape> shape;
    // Own object for static colliders, and for triggers and meshes that follow a body.
    std::unique_ptr<btCollisionObject> object;
    Rigidbody* body = nullptr;  // the body it is attached to, when attached
    int child = -1;             // index in the body's compound; -1 when it has its own object
    bool attached = false;
    bool shapeDirty = true;
    Vector3 scale;        // world scale the shape was built for
    int layer = 0;        // layer it was filtered with
    bool trigger = false;
    btTransform pose = btTransform::getIdentity();  // world pose (own object) or pose in the body
};

struct BodyState {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> solids;     // the compound's children, in child order
    std::vector<Collider*> followers;  // triggers and meshes with their own object
    bool inBullet = false;
    bool readd = true;       // flags, mass or layer changed: re-added at the next sync
    bool massDirty = true;   // inertia and the swept sphere follow the compound
    int layer = 0;
    CharacterMovement* driver = nullptr;  // moves the body instead of the solver
    // Transform values at the last sync, to notice moves made through the transform.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    bool hasTarget = false;  // a kinematic move for the coming step
    btTransform target = btTransform::getIdentity();
    // Pose at the end of the last step and just before the solver runs: a
    // kinematic body's motion over the step, which carries characters standing on it.
    btTransform stepFrom = btTransform::getIdentity();
    btTransform stepTo = btTransform::getIdentity();
    Vector3 velocityBefore;  // at the start of the step, for collision reports
    // Continuous collision: a sphere inside the body's thinnest solid, swept
    // along the body's motion over each step.
    float sweptRadius = 0;
    btVector3 sweptCentre{0, 0, 0};  // in the body
    // Values kept while the body is outside Bullet, and for character bodies.
    Vector3 velocity, angularVelocity;
    Vector3 force;  // forces of the coming step, in newtons
};

}  // namespace eng
