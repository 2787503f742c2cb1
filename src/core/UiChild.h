#pragma once
// Children of interface objects found by path under their parent ("TitleImage/
// ResultTitle"). A missing parent or child is logged and skipped.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

struct UiChild {
    static eng::GameObject* Find(eng::GameObject* parent, std::string_view path);
    template <class T>
    static T* Get(eng::GameObject* parent, std::string_view path) {
        eng::GameObject* child = Find(parent, path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    static void SetActive(eng::GameObject* parent, std::string_view path, bool active);
    static void SetText(eng::GameObject* parent, std::string_view path, std::string text);
};
