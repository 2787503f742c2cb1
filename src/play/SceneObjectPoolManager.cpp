/*
 * Builds named object pools and spawns from them by name. The CreatePool overloads lead to
 * AddPool, and the key of a finished pool goes into poolObjPath, which Listed checks to turn away
 * repeats. The overloads taking an address load their template asynchronously, so a Spawn that
 * comes too early returns null. A template without a PoolObjectControl is given one before it is
 * pooled, so that its instances can be handed back.
 */
#include "play/SceneObjectPoolManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "play/PoolObjectControl.h"

using eng::GameObject;

void SceneObjectPoolManager::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    if (auto it = data.find("poolObjPath"); it != data.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) poolObjPath.push_back(p.get<std::string>());
}

// Loops over a copy of poolObjPath because CreatePool can append to that vector, which would
// invalidate the iteration.
void SceneObjectPoolManager::Start() {
    // Addresses listed in the scene are taken as already pooled: the guard skips them.
    for (const auto& address : std::vector<std::string>(poolObjPath)) CreatePool(address, 3);
}

void SceneObjectPoolManager::OnDestroy() {
    for (const auto& key : loadedAssets) eng::World::Current().assets().Release(key);
    loadedAssets.clear();
}

bool SceneObjectPoolManager::Listed(const std::string& key) const {
    return std::find(poolObjPath.begin(), poolObjPath.end(), key) != poolObjPath.end();
}

void SceneObjectPoolManager::CreatePool(const std::string& name, const std::string& address, eng::Transform* parent,
                                        int count) {
    // The guard looks at the address, not the name, so a second name for a listed address gets no
    // pool.
    if (Listed(address)) return;
    // Manager and parent are both held as Refs because either may be destroyed before the load
    // completes. Without the manager the result is dropped; without the parent the pool is made
    // with none.
    eng::Ref<SceneObjectPoolManager> self = this;
    eng::Ref<GameObject> parentRef = parent ? &parent->gameObject() : nullptr;
    eng::World::Current().assets().LoadTemplateAsync(address, [=](GameObject* tpl) {
        SceneObjectPoolManager* me = self.get();
        if (!me) return;
        if (!tpl) {
            eng::Log::Error("pool '" + name + "' not created: asset '" + address + "' did not load");
            return;
        }
        if (!tpl->GetComponent<PoolObjectControl>()) tpl->AddComponent<PoolObjectControl>();
        me->objectPool.AddPool(name, tpl, parentRef ? &parentRef->transform() : nullptr, count);
        // Listed only after success, so an address that failed to load can be requested again.
        me->poolObjPath.push_back(address);
    });
}

void SceneObjectPoolManager::CreatePool(const std::string& address, eng::Transform* parent, int count) {
    CreatePool(address, address, parent, count);
}

void SceneObjectPoolManager::CreatePool(const std::string& address, int count) {
    CreatePool(address, address, nullptr, count);
}

void SceneObjectPoolManager::CreatePool(const std::string& name, GameObject* templateObject, eng::Transform* parent,
                                        int count) {
    // With no address here, the name serves as the key. Both kinds of key share one list, so a
    // name equal to a listed address is refused as well.
    if (Listed(name) || !templateObject) return;
    if (!templateObject->GetComponent<PoolObjectControl>()) templateObject->AddComponent<PoolObjectControl>();
    objectPool.AddPool(name, templateObject, parent, count);
    poolObjPath.push_back(name);
}

GameObject* SceneObjectPoolManager::Spawn(const std::string& name, eng::Vector3 position, eng::Quaternion rotation) {
    TemplatePool* pool = objectPool.GetPool(name);
    if (!pool) {
        eng::Log::Warning("pool '" + name + "' is not ready; nothing spawned");
        return nullptr;
    }
    return pool->Spawn(position, rotation);
}
