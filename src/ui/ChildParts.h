#pragma once
// Reaching the named children of interface objects ("Rules/Simple",
// "Scroll View/Viewport/Content"); a missing parent or child reads as none.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace uichild {

inline eng::GameObject* Find(eng::GameObject* parent, std::string_view path) {
    eng::Transform* t = parent ? parent->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

template <class T>
T* Part(eng::GameObject* parent, std::string_view path) {
    eng::GameObject* child = Find(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

inline void SetActive(eng::GameObject* parent, std::string_view path, bool on) {
    if (eng::GameObject* child = Find(parent, path)) child->SetActive(on);
}

inline void SetText(eng::GameObject* parent, std::string_view path, std::string text) {
    if (auto* t = Part<eng::Text>(parent, path)) t->set_text(std::move(text));
}

}  // namespace uichild
