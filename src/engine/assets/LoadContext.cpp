/*
 * Collects errors and object references while a tree is being built. References cannot be looked
 * up at once, as their target may not exist yet, so ResolveObject queues the path with a setter
 * and Finish runs the queue against the complete root.
 */
#include "engine/assets/LoadContext.h"

namespace eng {

void LoadContext::ResolveObject(const nlohmann::json& value, std::function<void(GameObject*)> set) {
    if (value.is_null()) return;
    if (!value.is_string()) {
        Error("an object reference must be a path text");
        return;
    }
    pending_.emplace_back(value.get<std::string>(), std::move(set));
}

void LoadContext::BindObject(const nlohmann::json& data, const char* key, Ref<GameObject>& out) {
    auto it = data.find(key);
    if (it == data.end()) return;
    // The setter holds a reference to out, so out must stay at the same address until Finish has
    // run.
    ResolveObject(*it, [&out](GameObject* g) { out = g; });
}

const nlohmann::json* LoadContext::PathList(const nlohmann::json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) return nullptr;
    if (!it->is_array()) {
        Error(std::string("'") + key + "' must be a list of object paths");
        return nullptr;
    }
    return &*it;
}

void LoadContext::BindObjects(const nlohmann::json& data, const char* key, std::vector<Ref<GameObject>>& out) {
    const nlohmann::json* list = PathList(data, key);
    if (!list) return;
    // Sized up front so each setter can write its own slot: ["A", null, "B"] gives three entries
    // with the middle one empty.
    out.assign(list->size(), Ref<GameObject>{});
    for (size_t i = 0; i < list->size(); ++i) ResolveObject((*list)[i], [&out, i](GameObject* g) { out[i] = g; });
}

GameObject* LoadContext::Lookup(GameObject* root, const std::string& path) const {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    // A path wins over a bare name; among equal names the first one visited is taken.
    if (Transform* t = root->transform().Find(path)) return &t->gameObject();
    GameObject* found = nullptr;
    root->ForEachInHierarchy([&](GameObject& g) {
        if (!found && g.name() == path) found = &g;
    });
    return found;
}

void LoadContext::Finish(GameObject* root) {
    for (auto& [path, set] : pending_) {
        GameObject* g = Lookup(root, path);
        if (!g) Error("reference '" + path + "' names no object");
        set(g);
    }
    pending_.clear();
}

}  // namespace eng
