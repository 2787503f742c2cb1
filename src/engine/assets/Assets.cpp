/*
 * Maps keys to JSON files under the asset root and keeps what it read: data as shared JSON,
 * templates as object trees in the asset scene. Lookups try the maps first, then check the key,
 * read the file and store the result; failures are not stored, so a later call tries again. The
 * asynchronous calls wrap the synchronous ones in Defer, and AfterLateUpdate runs them on a later
 * frame. It must therefore be called regularly, or their callbacks do not come.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/LoadContext.h"
#include "engine/assets/ObjectLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

bool Assets::SafeKey(const std::string& key) {
    if (key.empty() || key.size() > 200 || key[0] == '/' || key.find('\\') != std::string::npos) return false;
    std::filesystem::path p(key);
    // Whole path parts are compared, so a..b passes while ui/../x does not.
    for (const auto& part : p)
        if (part == ".." || part == ".") return false;
    // Without the cast, a byte of UTF-8 text such as 0xC3 would be -61 where char is signed, and
    // would be refused as a control character.
    for (char c : key)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::filesystem::path Assets::DefaultRoot() {
    const char* env = std::getenv("COLAKICK_ASSETS");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(COLAKICK_ASSET_DIR);
}

Assets::Assets() : root_(DefaultRoot()) {}

std::filesystem::path Assets::FileOf(const std::string& kind, const std::string& key) const {
    return root_ / kind / (key + ".json");
}

bool Assets::Exists(const std::string& kind, const std::string& key) const {
    std::error_code ec;
    return SafeKey(key) && std::filesystem::is_regular_file(FileOf(kind, key), ec);
}

std::optional<nlohmann::json> Assets::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file.string() + ": cannot be opened");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    auto parsed = nlohmann::json::parse(ss.str(), nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error(file.string() + ": is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

GameObject* Assets::LoadTemplate(const std::string& key, int depth) {
    if (auto it = templates_.find(key); it != templates_.end()) {
        // An entry whose object was destroyed reads as null; it is dropped and the file is read
        // again.
        if (GameObject* g = it->second.get()) return g;
        templates_.erase(it);
    }
    if (!SafeKey(key)) {
        Log::Error("template key '" + key + "' is not a valid asset name");
        return nullptr;
    }
    auto file = FileOf("templates", key);
    auto data = ReadJsonFile(file);
    if (!data) return nullptr;
    // loading_ holds the keys being built, outermost first. A template enters templates_ after its
    // build, so the lookup above cannot catch a cycle: when a includes b and b includes a, the
    // list is a, b as a comes round again.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        Log::Error(file.string() + ": template '" + key + "' includes itself");
        return nullptr;
    }
    loading_.push_back(key);
    GameObject* root = BuildTemplate(*data, file.string(), depth);
    loading_.pop_back();
    if (root) templates_[key] = root;
    return root;
}

// Bundles build their templates here too. Those get no entry in templates_, so Release does not
// find them.
GameObject* Assets::BuildTemplate(const nlohmann::json& data, const std::string& source, int depth) {
    LoadContext ctx(source);
    GameObject* root = ObjectLoader::Build(data, nullptr, ctx, depth);
    if (!root) {
        for (const auto& e : ctx.errors()) Log::Error(source + ": " + e);
        return nullptr;
    }
    World& w = World::Current();
    w.RemoveRoot(root);
    w.AddRoot(w.assetScene(), root);
    return root;
}

void Assets::AddTemplate(const std::string& key, GameObject* root) {
    if (!root) return;
    World& w = World::Current();
    // A copy is kept, so the caller's object stays its own. LoadTemplate looks in templates_
    // before the files, so the copy hides a file with the same key.
    GameObject* copy = w.Clone(*root, nullptr, true);
    w.RemoveRoot(copy);
    w.AddRoot(w.assetScene(), copy);
    templates_[key] = copy;
}

JsonPtr Assets::LoadData(const std::string& key) {
    if (auto it = data_.find(key); it != data_.end()) return it->second;
    if (!SafeKey(key)) {
        Log::Error("data key '" + key + "' is not a valid asset name");
        return nullptr;
    }
    auto parsed = ReadJsonFile(FileOf("data", key));
    if (!parsed) return nullptr;
    auto ptr = std::make_shared<const nlohmann::json>(std::move(*parsed));
    data_[key] = ptr;
    return ptr;
}

void Assets::LoadTemplateAsync(const std::string& key, std::function<void(GameObject*)> done) {
    Defer([this, key, done = std::move(done)] {
        GameObject* g = LoadTemplate(key);
        if (done) done(g);
    });
}

void Assets::LoadDataAsync(const std::string& key, std::function<void(JsonPtr)> done) {
    Defer([this, key, done = std::move(done)] {
        JsonPtr d = LoadData(key);
        if (done) done(d);
    });
}

void Assets::InstantiateAsync(const std::string& key, Vector3 position, Quaternion rotation, Transform* parent,
                              std::function<void(GameObject*)> done) {
    Ref<GameObject> parentRef = parent ? &parent->gameObject() : nullptr;
    // A null parentRef alone could mean that no parent was asked for or that it was destroyed
    // since; the flag tells them apart.
    bool hadParent = parent != nullptr;
    Defer([this, key, position, rotation, parentRef, hadParent, done = std::move(done)] {
        GameObject* tpl = LoadTemplate(key);
        GameObject* made = nullptr;
        // A parent destroyed meanwhile means the copy has nowhere to go.
        if (tpl && (!hadParent || parentRef)) {
            Transform* p = hadParent ? &parentRef->transform() : nullptr;
            made = GameObject::Instantiate(*tpl, position, rotation, p);
        }
        if (done) done(made);
    });
}

// A request made in frame 10 is due in frame 11, even when frame 10 has yet to reach
// AfterLateUpdate.
void Assets::Defer(std::function<void()> run) { pending_.push_back({Time::frameCount() + 1, std::move(run)}); }

void Assets::Release(const std::string& key) {
    if (auto it = templates_.find(key); it != templates_.end()) {
        if (GameObject* g = it->second.get()) World::Current().DestroyNow(g);
        templates_.erase(it);
    }
    // Data already handed out lives on through its shared pointer, while the template above is
    // destroyed at once.
    data_.erase(key);
}

void Assets::AfterLateUpdate() {
    if (pending_.empty()) return;
    int64_t frame = Time::frameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_) (p.readyFrame <= frame ? due : later).push_back(std::move(p));
    // pending_ is replaced before the due requests run, since a run may call Defer; assigning it
    // afterwards would lose those new requests. Requests due together run in the order they were
    // made.
    pending_ = std::move(later);
    for (auto& p : due) p.run();  // may queue new requests for later frames
}

}  // namespace eng
