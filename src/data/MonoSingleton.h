#pragma once
// One instance of a scene component, made on demand. Instance() returns the
// live one, else any of that type in the loaded scenes, else makes an object
// named after the type (under "Boot" when that exists). Every instance survives
// scene loads; a second one that wakes while the first lives is destroyed.
//
// A derived class that overrides Awake calls MonoSingleton<T>::Awake() first.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace mono_singleton_detail {

// The unqualified name of T, e.g. "AssetLoader".
template <class T>
std::string TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    std::string_view name = f.substr(start, end - start);
    auto colon = name.rfind("::");
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 2));
}

}  // namespace mono_singleton_detail

template <class T>
class MonoSingleton : public eng::Component {
public:
    static T* Instance() {
        eng::Ref<T>& slot = Slot();
        if (slot) return slot.get();
        slot = eng::GameObject::FindObjectOfType<T>();
        if (!slot) {
            eng::GameObject* go = eng::GameObject::Create(mono_singleton_detail::TypeName<T>());
            slot = go->AddComponent<T>();
            if (eng::GameObject* boot = eng::GameObject::Find("Boot")) {
                go->transform().SetParent(&boot->transform());
                // Persistence goes by the root, so "Boot" comes along.
                eng::GameObject::DontDestroyOnLoad(go);
            }
        }
        return slot.get();
    }
    static bool HasInstance() { return static_cast<bool>(Slot()); }

    // Only makes sure the instance exists.
    void Startup() {}

    void Awake() override {
        eng::Ref<T>& slot = Slot();
        if (slot && slot.get() != this) {
            // One per game: a copy from a reloaded scene goes before it can start.
            gameObject().SetActive(false);
            eng::GameObject::Destroy(&gameObject());
            return;
        }
        slot = static_cast<T*>(this);
        eng::GameObject::DontDestroyOnLoad(&gameObject());
        Init();
    }

    virtual void Release() {}

    // Releases, forgets the instance and destroys its object.
    void DestroyInstance() {
        Release();
        if (Slot().get() == this) Slot().Reset();
        eng::GameObject::Destroy(&gameObject());
    }

protected:
    virtual void Init() {}

private:
    static eng::Ref<T>& Slot() {
        static eng::Ref<T> instance;
        return instance;
    }
};
