#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(std::string name) { set_name(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().NewObject(std::move(name), parent, false);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    World& w = World::Current();
    GameObject* copy = w.Clone(original, parent, true);
    if (copy) w.Wake(*copy);
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    World& w = World::Current();
    GameObject* copy = w.Clone(original, parent, true);
    if (!copy) return nullptr;
    copy->transform().SetPositionAndRotation(position, rotation);
    w.Wake(*copy);
    return copy;
}

void GameObject::Destroy(GameObject* go, float delay) {
    if (go) World::Current().MarkDestroy(go, delay);
}

void GameObject::Destroy(Component* c) {
    if (c) World::Current().MarkDestroy(c);
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (go) World::Current().DestroyNow(go);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (go) World::Current().MakePersistent(*go);
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::SetActive(bool active) { World::Current().SetActive(*this, active); }

Component* GameObject::Attach(std::unique_ptr<Component> c, uint8_t callbacks) {
    c->owner_ = this;
    c->callbacks_ = callbacks;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (!dormant_ && activeInHierarchy_) World::Current().WakeComponent(*raw);
    return raw;
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
    auto made = ComponentRegistry::Create(typeName);
    if (!made.component) return nullptr;
    made.component->typeName_ = std::string(typeName);
    return Attach(std::move(made.component), made.callbacks);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& w = World::Current();
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        for (Scene* s : w.loadedScenes())
            for (GameObject* r : s->roots()) {
                if (r->destroying_ || r->name() != rootName) continue;
                Transform* t = r->transform().Find(rest);
                if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
            }
        return nullptr;
    }
    GameObject* found = nullptr;
    w.ForEachLiveObject(
        [&](GameObject& g) {
            if (!found && g.activeInHierarchy_ && g.name() == nameOrPath) found = &g;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachLiveObject(
        [&](GameObject& g) {
            if (!found && g.activeInHierarchy_ && g.tag_ == tag) found = &g;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachLiveObject(
        [&](GameObject& g) {
            if (g.activeInHierarchy_ && g.tag_ == tag) out.push_back(&g);
        },
        false);
    return out;
}

void GameObject::SendMessage(std::string_view name) const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_) MessageTable::Call(components_[i].get(), name);
}

// ---- messages ----

namespace {
struct Handlers {
    std::unordered_map<const Component*, std::vector<std::pair<std::string, std::function<void()>>>> byOwner;
};
Handlers& handlers() {
    static Handlers h;
    return h;
}
}  // namespace

void MessageTable::Add(Component* c, std::string name, std::function<void()> fn) {
    handlers().byOwner[c].emplace_back(std::move(name), std::move(fn));
}

void MessageTable::Call(const Component* c, std::string_view name) {
    auto& map = handlers().byOwner;
    auto it = map.find(c);
    if (it == map.end()) return;
    // Copy first: a handler may register or remove handlers.
    std::vector<std::function<void()>> calls;
    for (auto& [n, fn] : it->second)
        if (n == name) calls.push_back(fn);
    for (auto& fn : calls) fn();
}

void MessageTable::Remove(const Component* c) { handlers().byOwner.erase(c); }

}  // namespace eng
