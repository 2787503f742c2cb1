#pragma once
// Scene test tools that fill pools every frame, for watching pool behaviour.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "play/AssetConfiguredPool.h"
#include "play/NamedPoolSet.h"

// Spawns from two template pools ("squares", "spheres") until each holds numberstospawn.
class ObjectHandler : public eng::Component {
public:
    int numberstospawn = 1000;
    eng::Ref<eng::GameObject> gos[2];
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;
    void Start() override;
    void Update() override;
    NamedPoolSet pools;
};

// The same from a pool asset, with the pools "Cubes" and "Spheres".
class AssetPoolTest : public eng::Component {
public:
    int numberstospawn = 1000;
    std::string poolAsset;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Start() override;
    void Update() override;
    std::shared_ptr<AssetConfiguredPool> config;
};

// Builds one template pool of its template on start.
class Benchmark : public eng::Component {
public:
    eng::Ref<eng::GameObject> go;
    std::shared_ptr<TemplatePool> pool;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override { go.Remap(m); }
    void Start() override;
};
