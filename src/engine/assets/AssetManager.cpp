/*
 * Answers asset requests from a cache keyed by path and passes misses to the loader that LoadMode
 * selects. The bundle loader hands what it loaded back through pushCache, which is how entries get
 * in. Hits and pushes stamp an entry with the real clock, and Update runs a clean-up at intervals
 * of scaled time that compares those stamps with the stay time. InitMode must come before the
 * first load, since it creates the loaders.
 */
#include "engine/assets/AssetManager.h"

#include <charconv>
#include <vector>

#include "engine/assets/AssetBundleLoader.h"
#include "engine/assets/EditorAssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// Shortest form, as the settings are written: 120, 0.5.
std::string FloatText(float v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

std::string ModeText(AssetLoadMode mode) {
    const char* name = AssetLoadModeName(mode);
    return *name ? name : std::to_string(static_cast<int>(mode));
}

}  // namespace

void AssetManager::InitMode(AssetLoadMode mode, float clearCacheDuration, float cacheDataStayTime,
                            const BundleFolders& folders) {
    Log::Info("[AssetManager]初始化 当前加载模式:" + ModeText(mode) +
              " 定时清理缓冲间隔:" + FloatText(clearCacheDuration) +
              "s 缓存驻留时间:" + FloatText(cacheDataStayTime) + "s");
    LoadMode = mode;
    ClearCacheDuration = clearCacheDuration;
    CacheDataStayTime = cacheDataStayTime;
    // Both loaders are made whatever the mode, so LoadMode can be changed later without another
    // InitMode. Entries already in the cache stay.
    editorLoader = std::make_unique<EditorAssetLoader>();
    abLoader = std::make_unique<AssetBundleLoader>(
        folders.downloadRoot, folders.manifestPath,
        [this](const std::string& path, const AssetObject& asset) { pushCache(path, asset); });
}

IAssetLoader* AssetManager::LoaderFor(const std::string& path) const {
    IAssetLoader* loader = LoadMode == AssetLoadMode::AssetBundler ? abLoader.get()
                           : LoadMode == AssetLoadMode::Editor     ? editorLoader.get()
                                                                   : nullptr;
    if (!*AssetLoadModeName(LoadMode))
        Log::Error("[AssetManager] load mode " + ModeText(LoadMode) + " is unknown; " + path +
                   " is not loaded");
    else if (!loader)
        Log::Error("[AssetManager] InitMode has not run; " + path + " is not loaded");
    return loader;
}

AssetObject AssetManager::LoadAsset(const std::string& path, AssetType type) {
    if (CacheDataInfo* cached = queryCache(path)) {
        // A hit restarts the entry's age, which is not checked here: with a stay of 100 seconds,
        // an entry last used 110 seconds ago is still served if no clean-up has removed it, and
        // then counts as new.
        cached->UpdateTick(RealNow());
        return cached->CacheObj;
    }
    IAssetLoader* loader = LoaderFor(path);
    return loader ? loader->LoadAsset(path, type) : AssetObject{};
}

void AssetManager::LoadAssetAsync(const std::string& path, AssetType type,
                                  IAssetLoader::Done callback) {
    if (CacheDataInfo* cached = queryCache(path)) {
        // On a hit the callback runs before this function returns, so a caller must have its own
        // state ready by then.
        cached->UpdateTick(RealNow());
        if (callback) callback(cached->CacheObj);
        return;
    }
    IAssetLoader* loader = LoaderFor(path);
    if (loader && !isActiveAndEnabled()) {
        Log::Error("[AssetManager] is inactive; " + path + " is not loaded");
        loader = nullptr;
    }
    if (!loader) {
        if (callback) callback({});
        return;
    }
    StartRoutine(loader->LoadAssetAsync(path, type, std::move(callback)), "LoadAssetAsync");
}

CacheDataInfo* AssetManager::queryCache(const std::string& path) {
    auto it = cacheDataDic.find(path);
    return it == cacheDataDic.end() ? nullptr : &it->second;
}

void AssetManager::pushCache(const std::string& path, const AssetObject& obj) {
    Log::Info("[AssetManager]加入缓存:" + path);
    std::lock_guard lock(cacheLock_);
    // An entry already there keeps its object. The start tick of 0 is replaced on the next line,
    // so a new entry does not begin as expired.
    auto it = cacheDataDic.try_emplace(path, CacheDataInfo{path, obj, 0}).first;
    it->second.UpdateTick(RealNow());
}

void AssetManager::RemoveCache() { cacheDataDic.clear(); }

double AssetManager::RealNow() const {
    return realClock_ ? realClock_() : Time::realtimeAsDouble();
}

void AssetManager::Update() {
    if (ClearCacheDuration < 0) return;
    cacheTimeTemp += Time::deltaTime();
    if (cacheTimeTemp >= ClearCacheDuration) {
        updateCache();
        // Subtracting keeps the overshoot: at 120.5 of 120 seconds, 0.5 counts towards the next
        // round. With a duration of 0 the clean-up runs every frame.
        cacheTimeTemp -= ClearCacheDuration;
    }
}

void AssetManager::updateCache() {
    Log::Info("[AssetManager]清理缓存");
    const double now = RealNow();
    // Paths are gathered first, as erasing inside the range loop would invalidate its iterator.
    // The test is strict: an entry used at 50 with a stay of 100 remains at 150 and goes after
    // that.
    std::vector<std::string> expired;
    for (const auto& [path, info] : cacheDataDic)
        if (info.StartTick + CacheDataStayTime < now) expired.push_back(path);
    for (const std::string& path : expired) {
        Log::Info("过期清理:" + path);
        cacheDataDic.erase(path);
    }
}

}  // namespace eng
