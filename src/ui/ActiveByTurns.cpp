/*
 * Each enabling shows the object at a kept index and moves the index on, so the turn carries over
 * while the component is disabled.
 */
#include "ui/ActiveByTurns.h"

#include <string>

#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ActiveByTurns::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObjects(data, "ActiveObj", ActiveObj);
}

void ActiveByTurns::RemapRefs(const eng::RefRemap& remap) {
    for (auto& obj : ActiveObj) obj.Remap(remap);
}

void ActiveByTurns::Awake() {
    for (size_t i = 0; i < ActiveObj.size(); ++i)
        if (!ActiveObj[i])
            eng::Log::Error(gameObject().name() + " ActiveObj[" + std::to_string(i) + "] is null");
}

void ActiveByTurns::OnEnable() {
    if (ActiveObj.empty()) return;
    // The public list may have shrunk since the last enabling; a stale index would match no entry
    // and hide them all.
    if (next_ >= ActiveObj.size()) next_ = 0;
    for (size_t i = 0; i < ActiveObj.size(); ++i)
        if (eng::GameObject* go = ActiveObj[i].get()) go->SetActive(i == next_);
    // With 3 objects the index runs 0, 1, 2, 0. A null entry still takes its turn, and nothing
    // shows during it.
    next_ = (next_ + 1) % ActiveObj.size();
}
