/*
 * Keeps two maps: one from a template to its pool, and one from each spawned instance back to its
 * pool, so that a release needs no template. Warming is optional, since a spawn creates a missing
 * pool.
 */
#pragma once
// Pools keyed by template object, with round-robin reuse. A front end kept for
// tools; the game's own code spawns through SceneObjectPoolManager.
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingleton.h"
#include "play/ObjectPool.h"

class InstancePool : public eng::Component, public eng::SceneSingleton<InstancePool> {
public:
    bool shouldShowLog = false;
    // Parent of new instances; with none set they are created without a parent.
    eng::Ref<eng::GameObject> root;

    void Awake() override { SetInstanceIfNone(this); }
    void Update() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    void WarmPool(eng::GameObject* templateObject, int size, bool activeOnCreate);
    eng::GameObject* SpawnObject(eng::GameObject* templateObject, eng::Vector3 position, eng::Quaternion rotation);
    eng::GameObject* SpawnObject(eng::GameObject* templateObject) {
        return SpawnObject(templateObject, {}, eng::Quaternion::Identity());
    }
    void ReleaseObject(eng::GameObject* instance);
    void PrintStatus();

private:
    using Pool = ObjectPool<eng::GameObject*>;
    eng::GameObject* InstantiateTemplate(eng::GameObject* templateObject, bool active);

    // The reference beside the pool supplies the name for the status log, which prints "?" once
    // the template is gone.
    std::map<uint64_t, std::pair<eng::Ref<eng::GameObject>, std::shared_ptr<Pool>>> templatePools_;
    // An entry lasts from spawn to release.
    std::map<eng::GameObject*, std::shared_ptr<Pool>> instancePools_;
    bool dirty_ = false;
};
