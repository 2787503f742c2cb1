/*
 * Parses a bundle file once and hands out single assets from it as separate objects, so they
 * outlive the bundle's own contents. LoadFromFile checks the sections before it builds a bundle,
 * and LoadAsset searches them until Unload drops the JSON. The asynchronous forms queue those same
 * calls through the asset folder's Defer and report through a request object whose isDone is set
 * last. The manifest part turns one data asset into lists of dependencies.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {

const char* SectionOf(AssetType type) { return type == AssetType::Data ? "data" : "templates"; }

// The characters are taken as unsigned because tolower is undefined for most negative values. The
// size test comes first since equal reads b for as long as a runs.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    auto content = Assets::ReadJsonFile(file);
    if (!content) return nullptr;
    if (!content->is_object()) {
        Log::Error(file.string() +
                   ": is not a bundle (a JSON object of \"data\" and \"templates\")");
        return nullptr;
    }
    // A section that is present must be an object, since LoadAsset looks names up in it. A missing
    // one is accepted, so {} opens as an empty bundle.
    for (const char* section : {"data", "templates"})
        if (auto it = content->find(section); it != content->end() && !it->is_object()) {
            Log::Error(file.string() + ": \"" + section +
                       "\" of a bundle is not an object of named assets");
            return nullptr;
        }
    return std::shared_ptr<AssetBundle>(new AssetBundle(file, std::move(*content)));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(
    const std::filesystem::path& file) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    World::Current().assets().Defer([request, file] {
        request->assetBundle = LoadFromFile(file);
        request->isDone = true;
    });
    return request;
}

AssetObject AssetBundle::LoadAsset(const std::string& name, AssetType type) {
    const char* section = SectionOf(type);
    if (!content_) {
        Log::Error(file_.string() + ": the bundle was unloaded; " + name + " is not loaded");
        return {};
    }
    const nlohmann::json* found = nullptr;
    if (auto it = content_->find(section); it != content_->end()) {
        if (auto exact = it->find(name); exact != it->end()) {
            found = &*exact;
        } else {
            // Stored order decides among names that differ in case: json objects keep their keys
            // sorted, so for "tips" the entry "TIPS" wins over "Tips".
            for (auto entry = it->begin(); entry != it->end() && !found; ++entry)
                if (SameIgnoringCase(entry.key(), name)) found = &entry.value();
        }
    }
    if (!found) {
        Log::Error(file_.string() + ": the bundle has no " +
                   (type == AssetType::Data ? "data asset" : "template") + " named " + name);
        return {};
    }
    AssetObject asset;
    if (type == AssetType::Data)
        asset.data = std::make_shared<const nlohmann::json>(*found);
    else
        asset.templateRoot =
            World::Current().assets().BuildTemplate(*found, file_.string() + ": " + name);
    return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name,
                                                                AssetType type) {
    auto request = std::make_shared<AssetBundleRequest>();
    // Holding self keeps the bundle alive until the queued call runs. After an Unload in between,
    // isDone still turns true, with an empty asset.
    World::Current().assets().Defer([request, self = shared_from_this(), name, type] {
        request->asset = self->LoadAsset(name, type);
        request->isDone = true;
    });
    return request;
}

void AssetBundle::Unload() { content_.reset(); }

std::optional<AssetBundleManifest> AssetBundleManifest::FromData(const nlohmann::json& data,
                                                                 const std::string& file) {
    AssetBundleManifest manifest;
    bool ok = data.is_object();
    // ok guards the loop, so data that is not an object is not walked, and the first bad list ends
    // it.
    for (auto it = data.begin(); ok && it != data.end(); ++it) {
        ok = it->is_array() &&
             std::all_of(it->begin(), it->end(), [](const auto& d) { return d.is_string(); });
        if (ok) manifest.dependencies_[it.key()] = it->template get<std::vector<std::string>>();
    }
    if (!ok) {
        Log::Error(file + ": " + kAssetName +
                   " is not an object of bundle names and their lists of dependencies");
        return std::nullopt;
    }
    return manifest;
}

const std::vector<std::string>& AssetBundleManifest::GetAllDependencies(
    const std::string& bundle) const {
    // The result refers into the manifest or to this shared empty list, so a caller must keep the
    // manifest alive while reading it.
    static const std::vector<std::string> none;
    auto it = dependencies_.find(bundle);
    return it == dependencies_.end() ? none : it->second;
}

}  // namespace eng
