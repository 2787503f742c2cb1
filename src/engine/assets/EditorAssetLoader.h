#pragma once
// The development stand-in loader. In the game it delivers nothing: an immediate
// load gives none, and an asynchronous one passes none to its callback in its
// first step, then waits a frame and ends.
#include "engine/assets/IAssetLoader.h"

namespace eng {

class EditorAssetLoader : public IAssetLoader {
public:
    Routine LoadAssetAsync(std::string path, AssetType type, Done done) override;
    AssetObject LoadAsset(const std::string& path, AssetType type) override;

private:
    static AssetObject load(const std::string& path, AssetType type);
};

}  // namespace eng
