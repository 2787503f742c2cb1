/*
 * Hands the base class four diagonal offsets, so n vertices become 5n, the plain ones last.
 */
#include "engine/ui/Outline.h"

namespace eng {

void Outline::ModifyMesh(std::vector<UiVertex>& verts) const {
    if (!isActiveAndEnabled()) return;
    const Vector2 d = effectDistance();
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    ApplyShadowSteps(verts, offsets);
}

}  // namespace eng
