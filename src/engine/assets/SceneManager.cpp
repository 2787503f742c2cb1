/*
 * Loads scenes from JSON, at once or spread over frames. Both ways use Read, which checks the file
 * before the world changes, and then Activate, which replaces the active scene, builds its objects
 * and wakes them. An asynchronous load waits in ops_ as an AsyncOperation that AfterLateUpdate
 * advances.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/ObjectLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) {
        fn(*this);
    } else {
        completed_.push_back(std::move(fn));
    }
}

void AsyncOperation::Finish(bool ok) {
    if (done_) return;
    // Set before the callbacks run, so an OnCompleted call made inside one runs at once and a
    // nested Finish does nothing.
    done_ = true;
    succeeded_ = ok;
    if (ok) progress_ = 1;
    data_.reset();
    auto calls = std::move(completed_);
    for (auto& fn : calls) fn(*this);
}

bool SceneManager::Exists(const std::string& name) const { return World::Current().assets().Exists("scenes", name); }

const std::string& SceneManager::activeSceneName() const { return World::Current().activeScene().name(); }

std::optional<nlohmann::json> SceneManager::Read(const std::string& name) const {
    Assets& a = World::Current().assets();
    if (!a.Exists("scenes", name)) {
        Log::Error("scene '" + name + "' does not exist");
        return std::nullopt;
    }
    auto file = a.root() / "scenes" / (name + ".json");
    auto data = Assets::ReadJsonFile(file);
    if (!data) return std::nullopt;
    if (!data->is_object() || !data->contains("objects") || !(*data)["objects"].is_array()) {
        Log::Error(file.string() + ": a scene needs an 'objects' list");
        return std::nullopt;
    }
    return data;
}

bool SceneManager::Activate(const std::string& name, const nlohmann::json& data) {
    World& w = World::Current();
    w.ReplaceActiveScene(name);
    LoadContext ctx("scenes/" + name + ".json");
    std::vector<GameObject*> roots;
    for (const auto& obj : data["objects"]) {
        // Each root has its own context, so a bad object is logged and dropped while the others
        // still load. References therefore resolve only within their own root.
        LoadContext one(ctx.source());
        GameObject* g = ObjectLoader::Build(obj, nullptr, one);
        for (const auto& e : one.errors()) Log::Error(one.source() + ": " + e);
        if (g) roots.push_back(g);
    }
    // Waking starts once every root is built, so the first object to wake does not meet half a
    // scene.
    for (GameObject* g : roots)
        if (!g->Id().IsNone()) w.Wake(*g);
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    auto data = Read(name);
    return data && Activate(name, *data);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    for (auto& op : ops_) {
        if (op->done_) continue;
        // Set before Finish so that completion callbacks can already see why the load failed.
        op->superseded_ = true;
        op->Finish(false);
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    // Requested in frame 10, the file is read in frame 11 at the earliest and activated in frame
    // 12 at the earliest.
    op->readFrame_ = Time::frameCount() + 1;
    ops_.push_back(op);
    return op;
}

void SceneManager::AfterLateUpdate() {
    if (ops_.empty()) return;
    auto ops = ops_;  // completions may start new loads
    for (auto& op : ops) {
        if (op->done_) continue;
        if (!op->data_) {
            if (Time::frameCount() < op->readFrame_) continue;
            op->data_ = Read(op->scene_);
            if (!op->data_) {
                op->Finish(false);
                continue;
            }
            op->progress_ = 0.9f;
            continue;  // activation comes on a later frame at the earliest
        }
        // The data stays parsed and progress stays at 0.9 until activation is allowed.
        if (!op->allowSceneActivation) continue;
        // Held locally because a load started during Activate would finish this operation and
        // clear its data_. The Finish(true) below then has no effect.
        auto data = std::move(*op->data_);
        op->data_.reset();
        Activate(op->scene_, data);
        op->Finish(true);
    }
    std::erase_if(ops_, [](const auto& op) { return op->done_; });
}

}  // namespace eng
