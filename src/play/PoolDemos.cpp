/*
 * Tops pools up to a limit, adding at most one object per pool on each update. ObjectHandler
 * builds its pools from two template objects and AssetPoolTest from a pool asset; both then fill
 * them through SpawnWhileBelow. Benchmark only builds a pool on start and spawns nothing.
 */
#include "play/PoolDemos.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
// Spawns once per call rather than looping, so an empty pool with a limit of 1000 needs 1000 calls
// to fill. A null pool is skipped, which covers names that have no pool.
void SpawnWhileBelow(TemplatePool* pool, int limit, eng::Vector3 at) {
    if (pool && pool->ActiveCount() < limit) pool->Spawn(at);
}
}  // namespace

void ObjectHandler::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    numberstospawn = eng::jsonread::Int(data, "numberstospawn", numberstospawn);
    // Entries after the second are ignored, and a shorter array leaves the remaining slots as they
    // were. The index is captured by value so each callback writes its own slot.
    if (auto it = data.find("gos"); it != data.end() && it->is_array())
        for (size_t i = 0; i < 2 && i < it->size(); ++i)
            ctx.ResolveObject((*it)[i], [this, i](eng::GameObject* g) { gos[i] = g; });
}

void ObjectHandler::RemapRefs(const eng::RefRemap& m) {
    gos[0].Remap(m);
    gos[1].Remap(m);
}

void ObjectHandler::Start() {
    const char* names[2] = {"squares", "spheres"};
    // The index pairs name and template: gos[0] feeds "squares" and gos[1] feeds "spheres". An
    // unset template gets no pool.
    for (int i = 0; i < 2; ++i)
        if (gos[i]) pools.AddPool(names[i], gos[i].get(), &transform(), 100);
}

void ObjectHandler::Update() {
    for (const char* name : {"squares", "spheres"})
        SpawnWhileBelow(pools.GetPool(name), numberstospawn, transform().position());
}

void AssetPoolTest::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    numberstospawn = eng::jsonread::Int(data, "numberstospawn", numberstospawn);
    poolAsset = eng::jsonread::String(data, "poolAsset");
}

void AssetPoolTest::Start() {
    auto data = eng::World::Current().assets().LoadData(poolAsset);
    // Leaves config null, which Update takes as nothing to do.
    if (!data) return;
    config = std::make_shared<AssetConfiguredPool>(AssetConfiguredPool::FromJson(poolAsset, *data));
    config->InitPool(nullptr, true);
}

void AssetPoolTest::Update() {
    if (!config) return;
    for (const char* name : {"Cubes", "Spheres"})
        SpawnWhileBelow((*config)[std::string_view(name)], numberstospawn, transform().position());
}

void Benchmark::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObject(data, "go", go);
}

void Benchmark::Start() {
    if (go) pool = std::make_shared<TemplatePool>(go.get());
}
