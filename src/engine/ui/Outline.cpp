#include "engine/ui/Outline.h"

namespace eng {

void Outline::ModifyMesh(std::vector<UiVertex>& verts) const {
    if (!isActiveAndEnabled()) return;
    const Vector2 d = effectDistance();
    const float offsets[4][2] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    // Each step shadows everything the step before left plain, so the plain graphic ends last.
    size_t start = 0;
    for (const auto& o : offsets) {
        size_t end = verts.size();
        ApplyShadow(verts, effectColor(), start, end, o[0], o[1]);
        start = end;
    }
}

}  // namespace eng
