/*
 * Turns a JSON list of entries into named template pools in two stages. FromJson only copies
 * names, template keys and amounts; InitPool later loads the templates through the current World
 * and adds one pool per entry to ObjectPool. Until then both index operators return null.
 */
#include "play/AssetConfiguredPool.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

AssetConfiguredPool AssetConfiguredPool::FromJson(const std::string& assetName, const nlohmann::json& data) {
    AssetConfiguredPool out;
    out.assetName = assetName;
    // A missing or non-array "entries" gives an asset without entries, not an error.
    if (auto it = data.find("entries"); it != data.end() && it->is_array()) {
        for (const auto& e : *it) {
            ObjectPoolLookupName entry;
            entry.Name = eng::jsonread::String(e, "Name");
            if (auto t = e.find("SerilizableObject"); t != e.end()) {
                entry.SerilizableObject.name = eng::jsonread::String(*t, "name");
                entry.SerilizableObject.Template = eng::jsonread::String(*t, "Template");
                entry.SerilizableObject.PreallocateAmount = eng::jsonread::Int(*t, "PreallocateAmount", 0);
            }
            out.entries.push_back(std::move(entry));
        }
    }
    return out;
}

void AssetConfiguredPool::InitPool(eng::Transform* parent, bool ownParentPerEntry) {
    // Pools are built once: a later call changes nothing, whatever parent it passes.
    if (ObjectPool) return;
    ObjectPool = std::make_unique<NamedPoolSet>();
    eng::Assets& assets = eng::World::Current().assets();
    for (const auto& entry : entries) {
        const ObjectPoolTarget& target = entry.SerilizableObject;
        eng::GameObject* tpl = target.Template.empty() ? nullptr : assets.LoadTemplate(target.Template);
        if (!tpl) {
            eng::Log::Error("the template entry of pool asset '" + target.name + "' is empty");
            eng::Log::Error("pool asset '" + assetName + "' was not initialised correctly");
            return;
        }
        // The entry's own Name wins; with an empty Name and the target "CubeTarget" the pool is
        // called "CubeTarget".
        std::string name = entry.Name.empty() ? target.name : entry.Name;
        eng::Transform* poolParent = parent;
        // The pool gets a holder object of the same name, placed under parent.
        if (ownParentPerEntry) poolParent = &eng::GameObject::Create(name, parent)->transform();
        ObjectPool->AddPool(name, tpl, poolParent, target.PreallocateAmount);
    }
}
