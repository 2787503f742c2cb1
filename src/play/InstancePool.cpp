/*
 * Hands out copies of template objects and takes them back for reuse. SpawnObject finds or creates
 * the template's pool, places and activates an instance, and records which pool it came from;
 * ReleaseObject needs that record to return it. Changes to the pools set a dirty flag, so Update
 * logs the status at most once per frame.
 */
#include "play/InstancePool.h"

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

using eng::GameObject;

void InstancePool::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    shouldShowLog = eng::jsonread::Bool(data, "shouldShowLog", shouldShowLog);
    ctx.BindObject(data, "root", root);
}

GameObject* InstancePool::InstantiateTemplate(GameObject* templateObject, bool active) {
    GameObject* g = GameObject::Instantiate(*templateObject, root ? &root->transform() : nullptr);
    if (g) g->SetActive(active);
    return g;
}

void InstancePool::WarmPool(GameObject* templateObject, int size, bool activeOnCreate) {
    if (!templateObject) return;
    eng::Ref<GameObject> tpl = templateObject;
    // The factory tests the template on each call, because it may be destroyed while the pool
    // lives on; the result is then null instead of a copy.
    auto pool = std::make_shared<Pool>(
        [this, tpl, activeOnCreate] { return tpl ? InstantiateTemplate(tpl.get(), activeOnCreate) : nullptr; }, size);
    // Warming the same template again replaces its pool. Instances already handed out keep the old
    // pool through instancePools_ and are released into that one.
    templatePools_[eng::RemapKey(templateObject->Id())] = {tpl, pool};
    dirty_ = true;
}

GameObject* InstancePool::SpawnObject(GameObject* templateObject, eng::Vector3 position, eng::Quaternion rotation) {
    if (!templateObject) return nullptr;
    auto key = eng::RemapKey(templateObject->Id());
    // A template that was not warmed gets a pool of size 1 here, with its copies created active.
    if (!templatePools_.count(key)) WarmPool(templateObject, 1, true);
    auto pool = templatePools_[key].second;
    GameObject* instance = pool->Get();
    if (!instance) return nullptr;
    instance->transform().SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    instancePools_[instance] = pool;
    dirty_ = true;
    return instance;
}

void InstancePool::ReleaseObject(GameObject* instance) {
    if (!instance) return;
    instance->SetActive(false);
    // An instance that SpawnObject did not hand out, or that was already released, is only
    // deactivated.
    auto it = instancePools_.find(instance);
    if (it == instancePools_.end()) return;
    it->second->Release(instance);
    instancePools_.erase(it);
    dirty_ = true;
}

void InstancePool::PrintStatus() {
    for (const auto& [key, entry] : templatePools_) {
        std::string name = entry.first ? entry.first->name() : std::string("?");
        eng::Log::Info("“游戏对象池”  预制体名称：" + name + "  " + std::to_string(entry.second->CountUsed()) +
                       "个在被使用，共有" + std::to_string(entry.second->Count()) + "个");
    }
}

void InstancePool::Update() {
    // The flag stays set while logging is off, so turning shouldShowLog on later prints the
    // changes made before.
    if (shouldShowLog && dirty_) {
        PrintStatus();
        dirty_ = false;
    }
}
