#pragma once
// A fuller text outline than the four-sided one: eight shadow steps in the
// effect colour, the four diagonals (shortened by 0.707) then left, right,
// down and up, with the plain text drawn last, on top. n vertices become 9n.
// Texts here carry no material, so no outline vertex needs its second
// texture coordinates cleared.
#include "engine/ui/Shadow.h"

class BetterOutline : public eng::Shadow {
public:
    void ModifyMesh(std::vector<eng::UiVertex>& verts) const override;
};
