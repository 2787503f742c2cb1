#pragma once
// One way of loading an asset by its file path, behind the asset service.
// The asset's kind is a value here (AssetType), not a type parameter, so that the
// loaders can be swapped behind one interface; AssetManager turns it into T.
#include <functional>
#include <string>

#include "engine/assets/AssetObject.h"
#include "engine/core/Routine.h"

namespace eng {

class IAssetLoader {
public:
    using Done = std::function<void(const AssetObject&)>;
    virtual ~IAssetLoader() = default;
    // A routine for the caller to run; it passes the asset, or none, to done once.
    // Taken by value: a routine keeps its arguments past its first wait.
    virtual Routine LoadAssetAsync(std::string path, AssetType type, Done done) = 0;
    // The asset, or none.
    virtual AssetObject LoadAsset(const std::string& path, AssetType type) = 0;
};

}  // namespace eng
