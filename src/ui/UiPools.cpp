/*
 * Turns a template path into a named pool: the load is started here, and its callback prepares the
 * template, adds the pool and records the path that HasPath checks.
 */
#include "ui/UiPools.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "play/PoolObjectControl.h"

bool UiPools::HasPath(const std::string& path) const {
    return std::find(paths_->begin(), paths_->end(), path) != paths_->end();
}

void UiPools::Register(const std::string& name, const std::string& path, eng::Transform* parent,
                       int count) {
    if (HasPath(path)) return;
    eng::Ref<eng::GameObject> parentRef = parent ? &parent->gameObject() : nullptr;
    // Weak pointers let a load that finishes late find nothing to lock instead of keeping the
    // pools alive.
    std::weak_ptr<NamedPoolSet> set = set_;
    std::weak_ptr<std::vector<std::string>> paths = paths_;
    eng::World::Current().assets().LoadTemplateAsync(path, [=](eng::GameObject* tpl) {
        auto liveSet = set.lock();
        auto livePaths = paths.lock();
        if (!liveSet || !livePaths) return;  // the manager is gone
        if (!tpl) {
            eng::Log::Error("interface template " + path + " did not load; no pool " + name);
            return;
        }
        if (!tpl->GetComponent<PoolObjectControl>()) tpl->AddComponent<PoolObjectControl>();
        // Null both for no parent and for one destroyed during the load; the pool is then added
        // without a parent.
        eng::GameObject* under = parentRef.get();
        liveSet->AddPool(name, tpl, under ? &under->transform() : nullptr, count);
        livePaths->push_back(path);
    });
}
