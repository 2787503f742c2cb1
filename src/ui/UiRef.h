#pragma once
// A named reference from the panel manager into its interface: an object, its
// transform or one of its components, found by the object's exact name. A
// reference whose object is missing (or has been destroyed) reads as none, and
// the helpers below then do nothing, so a gap in the layout never crashes.
//
//   ui.PackagePanel.SetActive(true);
//   ui.CoinCountValue.SetText("120");
//   ui.BuyBtn.Do([](eng::Button& b) { b.set_interactable(false); });
//   if (eng::Text* t = ui.Score.get()) ...
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

template <class T>
class UiRef {
    static constexpr bool kIsComponent =
        !std::is_same_v<T, eng::GameObject> && !std::is_same_v<T, eng::Transform>;

public:
    explicit UiRef(std::string objectName) : name_(std::move(objectName)) {}
    UiRef(const UiRef&) = default;
    UiRef& operator=(const UiRef&) = default;

    // The name of the object it refers to.
    const std::string& name() const { return name_; }

    // Points the reference at an object's part (nullptr clears it).
    void Set(eng::GameObject* go) {
        object_ = go;
        if constexpr (kIsComponent) part_ = go ? go->GetComponent<T>() : nullptr;
    }
    void SetPart(T* part) requires kIsComponent {
        part_ = part;
        object_ = part ? &part->gameObject() : nullptr;
    }
    // Points the reference at the first object of its name in the root's tree,
    // inactive ones included; logs "<name> is null" when there is none.
    void FindUnder(eng::GameObject& root) {
        eng::GameObject* found = nullptr;
        root.ForEachInHierarchy([&](eng::GameObject& g) {
            if (!found && g.name() == name_) found = &g;
        });
        Set(found);
        eng::Log::Present(get() != nullptr, name_);
    }

    // None while the object (or the component) is missing.
    T* get() const {
        if constexpr (std::is_same_v<T, eng::GameObject>) {
            return object_.get();
        } else if constexpr (std::is_same_v<T, eng::Transform>) {
            eng::GameObject* go = object_.get();
            return go ? &go->transform() : nullptr;
        } else {
            return part_.get();
        }
    }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    eng::GameObject* gameObject() const { return get() ? object_.get() : nullptr; }
    eng::Transform* transform() const {
        eng::GameObject* go = gameObject();
        return go ? &go->transform() : nullptr;
    }

    // Runs f on the referred part when it exists.
    template <class F>
    void Do(F&& f) const {
        if (T* p = get()) std::forward<F>(f)(*p);
    }
    void SetActive(bool on) const {
        if (eng::GameObject* go = gameObject()) go->SetActive(on);
    }
    bool activeSelf() const {
        eng::GameObject* go = gameObject();
        return go && go->activeSelf();
    }
    void SetText(std::string text) const requires std::is_base_of_v<eng::Text, T> {
        if (T* t = get()) t->set_text(std::move(text));
    }

private:
    struct None {};
    using Part = std::conditional_t<kIsComponent, eng::Ref<T>, None>;

    std::string name_;
    eng::Ref<eng::GameObject> object_;
    [[no_unique_address]] Part part_;
};
