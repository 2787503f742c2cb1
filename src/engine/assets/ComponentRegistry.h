#pragma once
// Builds components by type name, for scenes and templates authored as data.
// Each folder registers its types once at start-up (see RegisterEngineComponents).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {

class ComponentRegistry {
public:
    struct Made {
        std::unique_ptr<Component> component;
        uint8_t callbacks = 0;
    };
    using Factory = Made (*)();

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), [] {
            auto c = std::make_unique<T>();
            SetCloner(*c, &detail::CloneAs<T>);
            return Made{std::move(c), detail::CallbacksOf<T>()};
        });
    }
    static Made Create(std::string_view name);
    static bool Has(std::string_view name);

private:
    static void Add(std::string name, Factory f);
    static void SetCloner(Component& c, std::unique_ptr<Component> (*cloner)(const Component&));
};

// Registers the engine's own component types; idempotent.
void RegisterEngineComponents();

}  // namespace eng
