/*
 * Rewrites a vertex list so that shadows come before the plain graphic. Each step recolours and
 * moves its range in place and appends untouched copies; several steps chain by working on the
 * copies the last one left.
 */
#include "engine/ui/Shadow.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"

namespace eng {

void Shadow::ApplyShadow(std::vector<UiVertex>& verts, Color color, size_t start, size_t end, float x,
                         float y) const {
    end = std::min(end, verts.size());
    verts.reserve(verts.size() + (end > start ? end - start : 0));
    for (size_t i = start; i < end; ++i) {
        // Copied out first, and the reference below taken only after push_back, which could move
        // the storage if it had to grow.
        UiVertex plain = verts[i];
        verts.push_back(plain);
        UiVertex& shadow = verts[i];
        shadow.position = {plain.position.x + x, plain.position.y + y};
        shadow.color = color;
        // A shadow alpha of 0.5 on a vertex with alpha 0.8 gives 0.4.
        if (useGraphicAlpha_) shadow.color.a = color.a * plain.color.a;
    }
}

void Shadow::ApplyShadowSteps(std::vector<UiVertex>& verts, std::span<const Vector2> offsets) const {
    size_t start = 0;
    for (Vector2 o : offsets) {
        size_t end = verts.size();
        ApplyShadow(verts, effectColor_, start, end, o.x, o.y);
        // With 4 vertices the first step covers [0, 4) and the second [4, 8), the plain copies
        // just appended.
        start = end;
    }
}

void Shadow::ModifyMesh(std::vector<UiVertex>& verts) const {
    if (!isActiveAndEnabled()) return;
    ApplyShadow(verts, effectColor_, 0, verts.size(), effectDistance_.x, effectDistance_.y);
}

void Shadow::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    effectColor_ = jsonread::Colour(data, "effectColor", effectColor_);
    effectDistance_ = jsonread::Vec2(data, "effectDistance", effectDistance_);
    useGraphicAlpha_ = jsonread::Bool(data, "useGraphicAlpha", useGraphicAlpha_);
}

}  // namespace eng
