#pragma once
// A node of the scene graph: name, tag, layer, active flag, transform, children
// and components. Create objects through GameObject::Create or Instantiate; they
// belong to the world and are freed by Destroy, never by delete.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject : public Object {
public:
    // A new, active object at the root of the active scene (or under parent).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // A copy of original (and its children and components), awake and placed.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Marks for destruction at the end of the frame, or after delay seconds of game time.
    static void Destroy(GameObject* go, float delay = 0);
    static void Destroy(Component* c);
    // Tears down now: callbacks run and Refs read none at once.
    static void DestroyImmediate(GameObject* go);
    static void DontDestroyOnLoad(GameObject* go);

    // Finds an active object by name, or by path from a root ("A/B/C").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Scene* scene() const;
    // True for template assets: never updated, never found, only copied.
    bool isDormant() const { return dormant_; }
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Adds a component built by type name from the registry; nullptr when unknown.
    Component* AddComponentByName(std::string_view typeName);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every handler registered under name on this object's components.
    void SendMessage(std::string_view name) const;

    template <class F>
    void ForEachInHierarchy(F&& f, bool includeInactive = true);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class ObjectLoader;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> c, uint8_t callbacks);

    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;  // set on roots; children use their root's
};

// Messages: named handlers that components register, reached by SendMessage
// (animation events use them to call component methods by name).
class MessageTable {
public:
    static void Add(Component* c, std::string name, std::function<void()> fn);
    static void Call(const Component* c, std::string_view name);
    static void Remove(const Component* c);
};

// ---- template implementations ----

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->cloner_ = &detail::CloneAs<T>;
    return static_cast<T*>(Attach(std::move(c), detail::CallbacksOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class F>
void GameObject::ForEachInHierarchy(F&& f, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    f(*this);
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->gameObject().ForEachInHierarchy(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !dormant_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children_)
        if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->ForEachInHierarchy(
        [&](GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace eng
