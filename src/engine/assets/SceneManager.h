#pragma once
// Loads scenes from assets/scenes/<name>.json: {"name": "...", "objects": [ ... ]}.
// A load replaces the active scene; objects kept across loads survive. The
// asynchronous form reads the file on the next frame, then holds its progress at
// 0.9 until activation is allowed, and activates on a later frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/System.h"

namespace eng {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return succeeded_; }
    // True when a newer load took this one's place before it finished.
    bool superseded() const { return superseded_; }
    const std::string& sceneName() const { return scene_; }
    bool allowSceneActivation = true;
    // Runs once when the operation ends, successfully or not.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

private:
    friend class SceneManager;
    void Finish(bool ok);
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool succeeded_ = false;
    bool superseded_ = false;
    int64_t readFrame_ = 0;
    std::optional<nlohmann::json> data_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

class SceneManager : public System {
public:
    // Loads now; false (and the current scene kept) when the scene is missing or bad.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    bool Exists(const std::string& name) const;
    const std::string& activeSceneName() const;

    void AfterLateUpdate() override;

private:
    std::optional<nlohmann::json> Read(const std::string& name) const;
    bool Activate(const std::string& name, const nlohmann::json& data);
    std::vector<std::shared_ptr<AsyncOperation>> ops_;
};

}  // namespace eng
