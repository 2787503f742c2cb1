/*
 * Both forms go through load, which ignores its arguments and gives an empty asset; an unset
 * callback is skipped, not called.
 */
#include "engine/assets/EditorAssetLoader.h"

namespace eng {

AssetObject EditorAssetLoader::load(const std::string&, AssetType) { return {}; }

AssetObject EditorAssetLoader::LoadAsset(const std::string& path, AssetType type) {
    return load(path, type);
}

Routine EditorAssetLoader::LoadAssetAsync(std::string path, AssetType type, Done done) {
    AssetObject asset = load(path, type);
    if (done) done(asset);
    co_await Wait::NextFrame();
}

}  // namespace eng
