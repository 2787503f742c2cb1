#pragma once
// The physics of a world, on Bullet. Once per fixed step it pushes transform
// changes and kinematic moves to Bullet, moves the characters, steps Bullet once
// (gravity (0, -9.81, 0) by default), writes the dynamic bodies back to their
// transforms and then delivers the contact events of that step.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/System.h"
#include "engine/math/Vector.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsState.h"

namespace eng {

class GameObject;
class Collider;
class Rigidbody;
class CharacterMovement;

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The physics of the current world; nullptr when there is no world.
    static PhysicsWorld* Current();

    void FixedStep(float dt) override;
    // Brings Bullet up to date with the transforms (queries call it first).
    void SyncTransforms();

    Vector3 gravity() const { return gravity_; }
    void set_gravity(Vector3 g) { gravity_ = g; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    const LayerMatrix& layerMatrix() const { return matrix_; }

    // ---- used by the physics components ----
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& r);
    void Unregister(Rigidbody& r);
    void Register(CharacterMovement& m, Rigidbody& body);
    void Unregister(CharacterMovement& m);
    // The body's transform was set: Bullet takes the pose at once, keeping velocity.
    void SyncBodyPose(Rigidbody& r);
    // Lets a character body travel to a pose during the coming solver step.
    void MoveDriven(Rigidbody& r, Vector3 position, Quaternion rotation);

    // The nearest enabled body on the object or above it.
    Rigidbody* FindBody(const GameObject& go) const;
    // The collider behind a Bullet object (and compound child index).
    Collider* ColliderOf(const btCollisionObject* obj, int child) const;
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    const btDiscreteDynamicsWorld& bullet() const { return *world_; }

private:
    class PairFilter;

    // Whether two Bullet objects may touch: not both static, not parts of one
    // body, and layers that collide.
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;
    void Attach(Collider& c);
    void Detach(Collider& c);
    void Reattach(std::vector<Collider*> list);
    void PutBodyInBullet(Rigidbody& r);
    void UpdateMass(Rigidbody& r);
    void SyncCollider(Collider& c);
    void SyncBody(Rigidbody& r);
    void ApplyBodyInputs(float dt);
    void SweepFastBodies();
    void ReadBack();
    void UpdateFollowers();
    void RefilterAll();

    Vector3 gravity_{0, -9.81f, 0};
    LayerMatrix matrix_;
    bool refilter_ = false;
    uint64_t nextSerial_ = 0;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;

    std::vector<Collider*> colliders_;  // registration order
    std::vector<Rigidbody*> bodies_;
    std::vector<CharacterMovement*> characters_;
    std::unordered_map<const GameObject*, Rigidbody*> bodyOf_;
    ContactTracker contacts_;
};

}  // namespace eng
