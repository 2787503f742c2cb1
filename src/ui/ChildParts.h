#pragma once
// Reaching the named children of interface objects ("Rules/Simple",
// "Scroll View/Viewport/Content"); a missing parent or child reads as none.
#include <string_view>

#include "engine/core/GameObject.h"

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

}  // namespace uichild
