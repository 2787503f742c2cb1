#pragma once
// The asset service: loads assets by file path, from the bundles of the download
// folder (mode AssetBundler) or through the development stand-in (mode Editor,
// which delivers nothing), and keeps what it loaded in a cache keyed by the
// caller's path text. An entry stays while it is used within CacheDataStayTime
// real seconds; a clean-up every ClearCacheDuration seconds of scaled game time
// (so it waits while the game is paused) drops the entries older than that. The
// cache only lets go of an asset; it never destroys it.
//
// A scene component with a static Instance; the game puts it on "Boot" and calls
// InitMode once at start-up with its download folder and manifest. Loads before
// InitMode, or in a mode that is neither, deliver none: LoadAsset returns none
// and LoadAssetAsync's callback runs once with none.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/AssetLoadMode.h"
#include "engine/assets/AssetObject.h"
#include "engine/assets/IAssetLoader.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace eng {

struct CacheDataInfo {
    std::string CacheName;  // the caller's path
    AssetObject CacheObj;
    double StartTick = 0;  // real seconds since start-up at the entry's last use

    void UpdateTick(double realNow) { StartTick = realNow; }
};

// Where the bundles are, which the engine cannot know: filled in by the game.
struct BundleFolders {
    std::string downloadRoot;  // the folder of the bundles
    std::string manifestPath;  // the file of the main manifest bundle
};

class AssetManager : public Component, public SceneSingleton<AssetManager> {
public:
    AssetLoadMode LoadMode = AssetLoadMode::Editor;
    float ClearCacheDuration = 120;  // scaled seconds between clean-ups; negative: never
    float CacheDataStayTime = 100;   // real seconds an entry stays after its last use

    void InitMode(AssetLoadMode mode, float clearCacheDuration, float cacheDataStayTime,
                  const BundleFolders& folders);

    // T is nlohmann::json for a data asset, GameObject for a template (see AssetObject.h).
    template <class T>
    typename AssetTraits<T>::Result LoadAsset(const std::string& path) {
        return AssetTraits<T>::From(LoadAsset(path, AssetTraits<T>::kType));
    }
    // A cached asset reaches the callback at once; otherwise the loader's routine runs on this
    // component.
    template <class T>
    void LoadAssetAsync(const std::string& path,
                        std::function<void(typename AssetTraits<T>::Result)> callback) {
        LoadAssetAsync(path, AssetTraits<T>::kType,
                       [callback = std::move(callback)](const AssetObject& a) {
                           if (callback) callback(AssetTraits<T>::From(a));
                       });
    }
    AssetObject LoadAsset(const std::string& path, AssetType type);
    void LoadAssetAsync(const std::string& path, AssetType type, IAssetLoader::Done callback);

    // The entry for a path, or none.
    CacheDataInfo* queryCache(const std::string& path);
    // Adds the asset under the path, or renews the entry that is there (keeping its asset).
    void pushCache(const std::string& path, const AssetObject& obj);
    // Empties the cache.
    void RemoveCache();
    size_t cacheCount() const { return cacheDataDic.size(); }

    // The real clock the ages are read on; by default real seconds since start-up.
    void SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

    void Awake() override { SetInstance(this); }
    void Update() override;

private:
    void updateCache();
    double RealNow() const;
    // The loader for the mode; none (logged) before InitMode or in a mode that is neither.
    IAssetLoader* LoaderFor(const std::string& path) const;

    std::unique_ptr<IAssetLoader> editorLoader;
    std::unique_ptr<IAssetLoader> abLoader;
    std::map<std::string, CacheDataInfo> cacheDataDic;
    float cacheTimeTemp = 0;  // scaled seconds gathered towards the next clean-up
    std::mutex cacheLock_;
    std::function<double()> realClock_;
};

}  // namespace eng
