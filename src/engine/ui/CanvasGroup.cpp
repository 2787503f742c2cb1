/*
 * Keeps a group's settings in range and answers whether an object's widgets may be used. That
 * answer is not cached: each call walks from the object up to the root.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"

namespace eng {

void CanvasGroup::set_alpha(float a) {
    alpha_ = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 1.0f;
    MarkLayoutChanged();
}

// One switched-off group anywhere on the way up decides the result; groups that are disabled or
// inactive are skipped.
bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->isActiveAndEnabled() && !g->interactable_) return false;
    return true;
}

void CanvasGroup::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    // Goes through the setter so that loaded values are clamped too.
    set_alpha(jsonread::Float(data, "alpha", alpha_));
    interactable_ = jsonread::Bool(data, "interactable", interactable_);
    blocksRaycasts_ = jsonread::Bool(data, "blocksRaycasts", blocksRaycasts_);
}

}  // namespace eng
