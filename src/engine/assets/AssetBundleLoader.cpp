/*
 * Turns a path under the download folder into a bundle name, opens the bundles that name depends
 * on and then the bundle itself, takes one asset out and unloads them all. LoadAsset does this in
 * one call, while LoadRoutine takes the same steps as a coroutine that waits for each queued open
 * and load. Both go through the same name checks and one manifest shared by all loaders. A loaded
 * asset is handed to the cache function, and a failure gives an empty asset.
 */
#include "engine/assets/AssetBundleLoader.h"

#include <filesystem>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/PathUtil.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// One manifest for every loader. It remembers the file it came from, so a loader
// pointed at another download folder reads that folder's own manifest.
struct SharedManifest {
    std::string file;
    std::shared_ptr<const AssetBundleManifest> manifest;
};

SharedManifest& Shared() {
    static SharedManifest shared;
    return shared;
}

void UnloadAll(std::vector<std::shared_ptr<AssetBundle>>& bundles) {
    for (auto& b : bundles) b->Unload();
    bundles.clear();
}

}  // namespace

AssetBundleLoader::AssetBundleLoader(std::string root, std::string manifest, CachePush push)
    : assetRootPath(std::move(root)),
      mainfastPath(std::move(manifest)),
      pushCache_(std::move(push)) {}

std::optional<std::string> AssetBundleLoader::BundleName(const Folders& folders,
                                                         const std::string& p) {
    // The slash belongs to the prefix, so with root dl the path dl/ui/tips passes and dlx/ui/tips
    // does not. An empty root is refused, as its prefix would be a bare slash.
    const std::string prefix = folders.root + "/";
    if (folders.root.empty() || p.compare(0, prefix.size(), prefix) != 0) {
        Log::Error("[AssetBundleLoader] " + p + " is refused: it is not under " + prefix);
        return std::nullopt;
    }
    // The root is the path's beginning, so StripRoot's first occurrence is that prefix.
    std::string name = PathUtil::StripRoot(p, folders.root);
    if (!Assets::SafeKey(name)) {
        Log::Error("[AssetBundleLoader] " + p + " is refused: '" + name +
                   "' is not a bundle name inside " + folders.root);
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> AssetBundleLoader::DependencyFile(const Folders& folders,
                                                             const std::string& dependency) {
    if (!Assets::SafeKey(dependency)) {
        Log::Error("[AssetBundleLoader] the manifest's dependency '" + dependency +
                   "' is refused: it is not a bundle name inside " + folders.root);
        return std::nullopt;
    }
    return folders.root + "/" + dependency;
}

// ui/tips.ab gives tips. Just the last extension goes, so ui/tips.v2.ab gives tips.v2.
std::string AssetBundleLoader::AssetName(const std::string& bundleName) {
    return std::filesystem::path(bundleName).stem().string();
}

std::shared_ptr<const AssetBundleManifest> AssetBundleLoader::LoadManifest(
    const std::string& manifestPath) {
    SharedManifest& shared = Shared();
    // A matching path is answered from memory without looking at the file again; another path
    // replaces the shared manifest. The failures below return before the assignment, so they leave
    // the earlier manifest in place.
    if (shared.manifest && shared.file == manifestPath) return shared.manifest;
    Log::Info("start load Manifest:" + manifestPath);
    auto bundle = AssetBundle::LoadFromFile(manifestPath);
    if (!bundle) return nullptr;
    AssetObject asset = bundle->LoadAsset(AssetBundleManifest::kAssetName, AssetType::Data);
    // The asset holds its own copy of the JSON, so the bundle can be emptied before the manifest
    // is read out of it.
    bundle->Unload();
    if (!asset.data) return nullptr;
    auto manifest = AssetBundleManifest::FromData(*asset.data, manifestPath);
    if (!manifest) return nullptr;
    shared = {manifestPath, std::make_shared<const AssetBundleManifest>(std::move(*manifest))};
    return shared.manifest;
}

AssetObject AssetBundleLoader::LoadAsset(const std::string& path, AssetType type) {
    const Folders folders{assetRootPath, mainfastPath};
    const std::string p = PathUtil::NormalizeSlashes(path);
    Log::Info("[LoadAsset]: " + p);
    auto name = BundleName(folders, p);
    if (!name) return {};
    auto manifest = LoadManifest(folders.manifest);
    if (!manifest) return {};
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    for (const std::string& dependency : manifest->GetAllDependencies(*name)) {
        auto file = DependencyFile(folders, dependency);
        if (!file) continue;
        Log::Info("[加载1 依赖资源]: " + *file);
        if (auto bundle = AssetBundle::LoadFromFile(*file))
            bundles.push_back(std::move(bundle));
        else
            Log::Error("加载依赖资源出错");
    }
    Log::Info("[加载2 目标资源]: " + p);
    auto target = AssetBundle::LoadFromFile(folders.root + "/" + *name);
    if (!target) {
        UnloadAll(bundles);
        return {};
    }
    // Put in front, the target is unloaded before its dependencies.
    bundles.insert(bundles.begin(), target);
    AssetObject asset = target->LoadAsset(AssetName(*name), type);
    UnloadAll(bundles);
    // A failed load is not cached, so the next one tries the files again.
    if (asset && pushCache_) pushCache_(path, asset);
    return asset;
}

// The folders and the cache function are copied here, so later changes to the loader's fields do
// not reach a routine already made.
Routine AssetBundleLoader::LoadAssetAsync(std::string path, AssetType type, Done done) {
    return LoadRoutine({assetRootPath, mainfastPath}, std::move(path), type, std::move(done),
                       pushCache_);
}

Routine AssetBundleLoader::LoadRoutine(Folders folders, std::string path, AssetType type, Done done,
                                       CachePush push) {
    const std::string p = PathUtil::NormalizeSlashes(path);
    Log::Info("[LoadAssetAsync]: " + p);
    auto name = BundleName(folders, p);
    auto manifest = name ? LoadManifest(folders.manifest) : nullptr;
    // manifest is also null when the path was refused, so this one branch reports both failures to
    // the callback.
    if (!manifest) {
        if (done) done({});
        co_return;
    }
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    // The list is a reference into the manifest, and the local pointer keeps it alive across the
    // waits even if another load replaces the shared one. Files are opened one after another, each
    // queued call taking at least a frame: two dependencies, the target and its asset need four
    // frames or more.
    for (const std::string& dependency : manifest->GetAllDependencies(*name)) {
        auto file = DependencyFile(folders, dependency);
        if (!file) continue;
        Log::Info("[加载1 依赖资源]: " + *file);
        auto opening = AssetBundle::LoadFromFileAsync(*file);
        auto opened = Wait::Until([opening] { return opening->isDone; });
        co_await opened;
        if (opening->assetBundle)
            bundles.push_back(opening->assetBundle);
        else
            Log::Error("加载依赖资源出错");
    }
    Log::Info("[加载2 目标资源]: " + p);
    auto opening = AssetBundle::LoadFromFileAsync(folders.root + "/" + *name);
    auto opened = Wait::Until([opening] { return opening->isDone; });
    co_await opened;
    AssetObject asset;
    if (auto target = opening->assetBundle) {
        bundles.insert(bundles.begin(), target);
        auto loading = target->LoadAssetAsync(AssetName(*name), type);
        auto loaded = Wait::Until([loading] { return loading->isDone; });
        co_await loaded;
        asset = loading->asset;
    }
    // The cache is filled before the callback runs, so a callback that asks for the same path
    // finds the asset there. The key is the caller's text, not p, because the asset service looks
    // entries up by that text.
    if (asset && push) push(path, asset);
    if (done) done(asset);
    UnloadAll(bundles);
}

}  // namespace eng
