#pragma once
// State of one build of objects from asset data: where the data came from,
// the errors found, and object references that resolve once the tree exists.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace eng {

class LoadContext {
public:
    explicit LoadContext(std::string source) : source_(std::move(source)) {}

    const std::string& source() const { return source_; }
    void Error(const std::string& problem) { errors_.push_back(problem); }
    bool failed() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }

    // A reference is a path from the built tree's root ("Panel/Button") or the
    // name of any object in the tree; it resolves after the whole tree is built.
    void ResolveObject(const nlohmann::json& value, std::function<void(GameObject*)> set);
    void BindObject(const nlohmann::json& data, const char* key, Ref<GameObject>& out);
    template <class T>
    void BindComponent(const nlohmann::json& data, const char* key, Ref<T>& out) {
        auto it = data.find(key);
        if (it == data.end()) return;
        ResolveObject(*it, [&out](GameObject* g) { out = g ? g->GetComponent<T>() : nullptr; });
    }
    void BindObjects(const nlohmann::json& data, const char* key, std::vector<Ref<GameObject>>& out);
    // A list of paths to objects with a T each; a null entry, or an object without a T, reads as none.
    template <class T>
    void BindComponents(const nlohmann::json& data, const char* key, std::vector<Ref<T>>& out) {
        const nlohmann::json* list = PathList(data, key);
        if (!list) return;
        out.assign(list->size(), Ref<T>{});
        for (size_t i = 0; i < list->size(); ++i)
            ResolveObject((*list)[i], [&out, i](GameObject* g) { out[i] = g ? g->GetComponent<T>() : nullptr; });
    }

    // Runs the deferred resolutions against the finished tree.
    void Finish(GameObject* root);

private:
    // The list of paths under key; none when absent, or (reported) when not a list.
    const nlohmann::json* PathList(const nlohmann::json& data, const char* key);
    GameObject* Lookup(GameObject* root, const std::string& path) const;

    std::string source_;
    std::vector<std::string> errors_;
    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> pending_;
};

}  // namespace eng
