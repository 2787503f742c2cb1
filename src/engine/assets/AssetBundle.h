#pragma once
// A bundle: one JSON file of named assets, opened, read from and unloaded as a whole.
//   {"data":      {"ThanksList": { ...any JSON... }},
//    "templates": {"Tips": { ...an object tree, as in assets/templates... }}}
// Both sections are optional. The manifest bundle holds the data asset
// "AssetBundleManifest", which lists each bundle's dependencies in loading order:
//   {"data": {"AssetBundleManifest": {"ui/tips": ["shared/fonts", "shared/atlas"]}}}
// Asynchronous opens and loads complete on a later frame, after LateUpdate, with
// the other asynchronous loads of the asset folder.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetObject.h"

namespace eng {

class AssetBundle;

struct AssetBundleCreateRequest {
    bool isDone = false;
    std::shared_ptr<AssetBundle> assetBundle;  // none when the file could not be opened as a bundle
};

struct AssetBundleRequest {
    bool isDone = false;
    AssetObject asset;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Reads and checks the file; none (logged with the file's name and the problem)
    // when it is missing or is not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(
        const std::filesystem::path& file);

    // The asset of that kind and name; bundle names are lower case by convention, so
    // a name that matches no asset exactly takes the first that matches ignoring
    // ASCII case. None (logged) when the bundle has no such asset or was unloaded.
    AssetObject LoadAsset(const std::string& name, AssetType type);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name, AssetType type);
    // Drops the bundle's contents; assets already taken out of it stay.
    void Unload();

    const std::filesystem::path& file() const { return file_; }

private:
    AssetBundle(std::filesystem::path file, nlohmann::json content)
        : file_(std::move(file)), content_(std::move(content)) {}
    std::filesystem::path file_;
    std::optional<nlohmann::json> content_;  // none once unloaded
};

class AssetBundleManifest {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";
    // From the manifest's data asset: an object of bundle name -> list of names.
    // None (logged naming the file) when it has another shape.
    static std::optional<AssetBundleManifest> FromData(const nlohmann::json& data,
                                                       const std::string& file);
    // The bundle's dependencies in the manifest's order; empty for a bundle it does not list.
    const std::vector<std::string>& GetAllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace eng
