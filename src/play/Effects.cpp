/*
 * Finds the pool by name, spawns from it and starts the timed return through the instance's
 * PoolObjectControl; an effect without that component is not given back from here. Callers must
 * allow for a null result.
 */
#include "play/Effects.h"

#include "play/PoolObjectControl.h"
#include "play/SceneObjectPoolManager.h"

eng::GameObject* Effects::Play(const std::string& pool, eng::Vector3 position, eng::Quaternion rotation,
                               float seconds, eng::Transform* parent) {
    SceneObjectPoolManager* pools = SceneObjectPoolManager::Instance();
    TemplatePool* p = pools ? pools->objectPool.GetPool(pool) : nullptr;
    if (!p) return nullptr;
    eng::GameObject* effect = p->Spawn(position, rotation);
    if (!effect) return nullptr;
    if (parent) effect->transform().SetParent(parent, true);
    if (auto* control = effect->GetComponent<PoolObjectControl>()) control->DespawnAfter(seconds);
    return effect;
}
