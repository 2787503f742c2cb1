#pragma once
// Authored content by key, read from the asset folder:
//   templates  assets/templates/<key>.json   (an object tree, copied by Instantiate)
//   data       assets/data/<key>.json        (any JSON)
//   scenes     assets/scenes/<name>.json     (see SceneManager)
// Asynchronous requests complete on a later frame, after LateUpdate. A missing or
// malformed file logs the file and the problem and completes with nothing.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"

namespace eng {

using JsonPtr = std::shared_ptr<const nlohmann::json>;

class Assets : public System {
public:
    Assets();

    // The asset folder: $COLAKICK_ASSETS, else the one the build points at.
    static std::filesystem::path DefaultRoot();
    // The folder this world reads from: DefaultRoot unless set.
    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    bool Exists(const std::string& kind, const std::string& key) const;
    // A key is a relative name like "Effect/Smoke"; one that could leave the folder is refused.
    static bool SafeKey(const std::string& key);

    // Reads and parses a file; on failure logs "<file>: <problem>" and returns nothing.
    static std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

    // Synchronous forms; the results are cached until released. A template included
    // by an object at `depth` is built from that depth on, so a chain of includes
    // counts into the nesting limit; one that includes an ancestor is refused.
    GameObject* LoadTemplate(const std::string& key, int depth = 0);
    JsonPtr LoadData(const std::string& key);
    // Registers an object made in code as a template under a key (it becomes dormant).
    void AddTemplate(const std::string& key, GameObject* root);
    // Builds a template from its object tree into the asset scene, uncached; nullptr
    // (each problem logged as "<source>: <problem>") when the data is bad.
    GameObject* BuildTemplate(const nlohmann::json& data, const std::string& source, int depth = 0);

    // Asynchronous forms: the callback runs on a later frame.
    void LoadTemplateAsync(const std::string& key, std::function<void(GameObject*)> done);
    void LoadDataAsync(const std::string& key, std::function<void(JsonPtr)> done);
    void InstantiateAsync(const std::string& key, Vector3 position, Quaternion rotation, Transform* parent,
                          std::function<void(GameObject*)> done);
    void Release(const std::string& key);
    // Runs on the next frame, after LateUpdate, with the other asynchronous loads.
    void Defer(std::function<void()> run);
    size_t pendingCount() const { return pending_.size(); }

    void AfterLateUpdate() override;

private:
    struct Pending {
        int64_t readyFrame;
        std::function<void()> run;
    };
    std::filesystem::path FileOf(const std::string& kind, const std::string& key) const;

    std::filesystem::path root_;
    std::map<std::string, Ref<GameObject>> templates_;
    std::map<std::string, JsonPtr> data_;
    std::vector<Pending> pending_;
    std::vector<std::string> loading_;  // templates being built, to catch cycles
};

}  // namespace eng
