#pragma once
// Instances of one template object: an idle queue and an active list. Spawn
// reuses an idle instance (skipping any destroyed behind the pool's back) or
// makes a new one; Despawn deactivates it and queues it for reuse.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

class TemplatePool;

class ISpawnListener {
public:
    virtual ~ISpawnListener() = default;
    virtual void OnSpawned(eng::GameObject* instance, TemplatePool* pool) = 0;
};

class IDespawnListener {
public:
    virtual ~IDespawnListener() = default;
    virtual void OnDespawned(eng::GameObject* instance, TemplatePool* pool) = 0;
};

// Held by shared_ptr, so instances can keep a weak link back to their pool.
class TemplatePool : public std::enable_shared_from_this<TemplatePool> {
public:
    using Handler = std::function<void(eng::GameObject*, TemplatePool*)>;

    // A missing template fails at once with std::invalid_argument.
    explicit TemplatePool(eng::GameObject* templateObject, int count = 0);
    TemplatePool(eng::GameObject* templateObject, eng::Transform* parent, int count = 0);

    eng::GameObject* Spawn(eng::Vector3 position, eng::Quaternion rotation);
    eng::GameObject* Spawn(eng::Vector3 position) { return Spawn(position, eng::Quaternion::Identity()); }
    eng::GameObject* Spawn() { return Spawn({}, eng::Quaternion::Identity()); }
    // Gives an active instance back; false (and nothing else) when it is not active.
    bool Despawn(eng::GameObject* instance);
    // Gives back every active instance, destroying it; idle instances stay.
    bool ClearAndDestroy();

    int ActiveCount() const { return static_cast<int>(active_.size()); }
    int IdleCount() const { return static_cast<int>(idle_.size()); }
    eng::GameObject* templateObject() const { return template_.get(); }

    // Handlers are identified by the id returned, for removal.
    int AddSpawned(Handler h);
    int AddDespawned(Handler h);
    void RemoveSpawned(int id);
    void RemoveDespawned(int id);

private:
    struct Listener {
        int id;
        Handler fn;
        eng::Ref<eng::Component> owner;  // set for component listeners: dropped when it dies
        bool hasOwner = false;
    };
    eng::GameObject* CreateInstance();
    bool GiveBack(eng::GameObject* instance, bool destroy, bool purge);
    void PurgeActive();
    static void Raise(std::vector<Listener>& list, eng::GameObject* instance, TemplatePool* pool);

    eng::Ref<eng::GameObject> template_;
    eng::Ref<eng::GameObject> parent_;
    bool hasParent_ = false;
    std::vector<eng::Ref<eng::GameObject>> active_;
    std::deque<eng::Ref<eng::GameObject>> idle_;
    std::vector<Listener> spawned_, despawned_;
    int nextId_ = 1;
};
