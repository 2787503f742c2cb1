#pragma once
// Loads an asset out of the bundles in the download folder. A path names
// assetRootPath + "/" + the bundle's name ("\" reads as "/"); the asset is the
// one named after the path's file name without extension. The bundle's
// dependencies, from the main manifest bundle, are opened first in the manifest's
// order, then the bundle itself; all are unloaded again once the asset is out,
// and the asset goes into the cache under the caller's own path text.
//
// Refused, with a log line, before any file is opened: a path outside
// assetRootPath + "/", and a bundle name or manifest dependency that could leave
// the folder ("..", ".", "\", a leading "/", control characters). A missing
// dependency is left out; a missing or bad target bundle or manifest gives none.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/IAssetLoader.h"

namespace eng {

class AssetBundleLoader : public IAssetLoader {
public:
    using CachePush = std::function<void(const std::string& path, const AssetObject& asset)>;

    AssetBundleLoader(std::string assetRootPath, std::string mainfastPath, CachePush pushCache);

    Routine LoadAssetAsync(std::string path, AssetType type, Done done) override;
    AssetObject LoadAsset(const std::string& path, AssetType type) override;

    std::string assetRootPath;  // the folder of the bundles
    std::string mainfastPath;   // the file of the main manifest bundle

private:
    // What a load needs, copied into each asynchronous routine, so that the routine
    // outlives a loader replaced while it runs.
    struct Folders {
        std::string root, manifest;
    };
    static Routine LoadRoutine(Folders folders, std::string path, AssetType type, Done done,
                               CachePush push);
    // The bundle's name under the root, or none (logged) when the path is refused.
    static std::optional<std::string> BundleName(const Folders& folders,
                                                 const std::string& normalized);
    // The shared manifest, opened when it is not loaded yet; none (logged) when it cannot be read.
    static std::shared_ptr<const AssetBundleManifest> LoadManifest(const std::string& manifestPath);
    // The dependency's bundle file, or none (logged) when the name is refused.
    static std::optional<std::string> DependencyFile(const Folders& folders,
                                                     const std::string& dependency);
    static std::string AssetName(const std::string& bundleName);

    CachePush pushCache_;
};

}  // namespace eng
