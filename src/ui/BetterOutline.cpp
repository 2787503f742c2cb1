/*
 * Hands eight offsets to the shadow steps of the base class; an inactive outline leaves the
 * vertices untouched.
 */
#include "ui/BetterOutline.h"

void BetterOutline::ModifyMesh(std::vector<eng::UiVertex>& verts) const {
    if (!isActiveAndEnabled()) return;
    const eng::Vector2 d = effectDistance();
    // About 1/√2: a distance of (2, 2) puts the diagonals at ±1.41, about 2 from the text like the
    // straight copies.
    const float k = 0.707f;
    const eng::Vector2 offsets[8] = {{-d.x * k, -d.y * k},
                                     {-d.x * k, d.y * k},
                                     {d.x * k, -d.y * k},
                                     {d.x * k, d.y * k},
                                     {-d.x, 0},
                                     {d.x, 0},
                                     {0, -d.y},
                                     {0, d.y}};
    ApplyShadowSteps(verts, offsets);
}
