/*
 * Maps type names to factory functions so that data can name the components it wants. The table is
 * created on first use, so registration does not depend on static initialisation order.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& table() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> t;
    return t;
}
}  // namespace

void ComponentRegistry::Add(std::string name, Factory f) { table()[std::move(name)] = f; }

// An unknown name gives a Made whose component is null.
ComponentRegistry::Made ComponentRegistry::Create(std::string_view name) {
    auto it = table().find(name);
    if (it == table().end()) return {};
    return it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return table().find(name) != table().end(); }

void ComponentRegistry::SetCloner(Component& c, std::unique_ptr<Component> (*cloner)(const Component&)) {
    c.cloner_ = cloner;
}

}  // namespace eng
