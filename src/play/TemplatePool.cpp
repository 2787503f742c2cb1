/*
 * Moves instances between an idle queue and an active list and tells listeners about each move.
 * Spawn takes from the queue's front and Despawn adds to its back, so the longest idle instance is
 * reused first. The lists hold engine references that can stop resolving when an object is
 * destroyed elsewhere, so the code tests or purges them before use.
 */
#include "play/TemplatePool.h"

#include <algorithm>
#include <stdexcept>

using eng::GameObject;

TemplatePool::TemplatePool(GameObject* templateObject, int count) : TemplatePool(templateObject, nullptr, count) {}

TemplatePool::TemplatePool(GameObject* templateObject, eng::Transform* parent, int count) {
    if (!templateObject) throw std::invalid_argument("The template parameter may not be null in the object pool");
    template_ = templateObject;
    if (parent) {
        parent_ = &parent->gameObject();
        hasParent_ = true;
    }
    for (int i = 0; i < count; ++i)
        if (GameObject* g = CreateInstance()) idle_.push_back(g);
}

GameObject* TemplatePool::CreateInstance() {
    GameObject* tpl = template_.get();
    if (!tpl) return nullptr;
    // If the parent has since been destroyed, new instances are made without one.
    eng::Transform* parent = hasParent_ && parent_ ? &parent_->transform() : nullptr;
    GameObject* instance = GameObject::Instantiate(*tpl, parent);
    if (!instance) return nullptr;
    for (const auto& c : instance->components()) {
        if (auto* l = dynamic_cast<ISpawnListener*>(c.get())) {
            // The captured raw pointer is the same component as the owner reference, and Raise
            // tests the owner before calling it. The listener hears every spawn of this pool, not
            // just its own instance's.
            Listener entry{nextId_++, [l](GameObject* g, TemplatePool* p) { l->OnSpawned(g, p); }, c.get(), true};
            spawned_.push_back(std::move(entry));
            // Only the first listener component on an instance is registered.
            break;
        }
    }
    instance->SetActive(false);
    return instance;
}

GameObject* TemplatePool::Spawn(eng::Vector3 position, eng::Quaternion rotation) {
    GameObject* instance = nullptr;
    while (!idle_.empty() && !instance) {
        // A destroyed entry gives null and the loop goes on: with two dead entries ahead of a live
        // one, both are discarded and the third is returned.
        instance = idle_.front().get();
        idle_.pop_front();
    }
    if (!instance) instance = CreateInstance();
    if (!instance) return nullptr;  // the template itself is gone
    instance->transform().SetPositionAndRotation(position, rotation);
    // Listed as active before activation and the handlers, so code run by either can already
    // despawn it.
    active_.push_back(instance);
    instance->SetActive(true);
    Raise(spawned_, instance, this);
    return instance;
}

bool TemplatePool::Despawn(GameObject* instance) { return GiveBack(instance, false, true); }

void TemplatePool::PurgeActive() {
    std::erase_if(active_, [](const eng::Ref<GameObject>& r) { return !r; });
}

bool TemplatePool::GiveBack(GameObject* instance, bool destroy, bool purge) {
    if (purge) PurgeActive();
    auto it = std::find_if(active_.begin(), active_.end(),
                           [&](const eng::Ref<GameObject>& r) { return instance && r.get() == instance; });
    if (it == active_.end()) return false;
    // Removed before the handlers run: one that despawns the same instance again gets false
    // instead of recursing.
    active_.erase(it);
    Raise(despawned_, instance, this);
    if (destroy) {
        // Its listeners die with it: their owner refs stop resolving.
        GameObject::Destroy(instance);
    } else {
        instance->SetActive(false);
        idle_.push_back(instance);
    }
    return true;
}

bool TemplatePool::ClearAndDestroy() {
    PurgeActive();
    while (!active_.empty()) {
        GameObject* first = active_.front().get();
        // Purging happened once up front, so an entry that dies during the loop no longer matches
        // and ends it with false.
        if (!GiveBack(first, true, false)) return false;
    }
    return true;
}

void TemplatePool::Raise(std::vector<Listener>& list, GameObject* instance, TemplatePool* pool) {
    std::erase_if(list, [](const Listener& l) { return l.hasOwner && !l.owner; });
    if (list.empty()) return;
    // A handler removed during the round is therefore still called in it, unless its owner has
    // died.
    auto copy = list;  // a handler may add or remove handlers
    for (auto& l : copy)
        if (!l.hasOwner || l.owner) l.fn(instance, pool);
}

int TemplatePool::AddSpawned(Handler h) {
    // Both lists and the component listeners draw from one counter, so an id is not shared between
    // them. The value stored here is the one returned below, before the increment.
    spawned_.push_back({nextId_, std::move(h), {}, false});
    return nextId_++;
}

int TemplatePool::AddDespawned(Handler h) {
    despawned_.push_back({nextId_, std::move(h), {}, false});
    return nextId_++;
}

void TemplatePool::RemoveSpawned(int id) {
    std::erase_if(spawned_, [id](const Listener& l) { return l.id == id; });
}

void TemplatePool::RemoveDespawned(int id) {
    std::erase_if(despawned_, [id](const Listener& l) { return l.id == id; });
}
