#pragma once
// The scene's one set of named template pools. Pools are made from an asset
// address (loaded asynchronously: the pool exists once the load completes) or
// from a template object; a second request for the same address does nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "play/NamedPoolSet.h"

class SceneObjectPoolManager : public eng::Component, public eng::SceneSingleton<SceneObjectPoolManager> {
public:
    NamedPoolSet objectPool;
    std::vector<std::string> poolObjPath;
    std::vector<std::string> loadedAssets;

    void Awake() override { SetInstance(this); }
    void Start() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    void CreatePool(const std::string& name, const std::string& address, eng::Transform* parent, int count);
    void CreatePool(const std::string& address, eng::Transform* parent, int count);
    void CreatePool(const std::string& address, int count);
    void CreatePool(const std::string& name, eng::GameObject* templateObject, eng::Transform* parent, int count);

    // Spawns from the named pool; none (with a log line) while the pool does not exist yet.
    eng::GameObject* Spawn(const std::string& name, eng::Vector3 position,
                           eng::Quaternion rotation = eng::Quaternion::Identity());

private:
    bool Listed(const std::string& key) const;
};
