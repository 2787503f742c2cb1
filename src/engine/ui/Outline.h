#pragma once
// An outline: four shadows, one towards each diagonal.
#include "engine/ui/Shadow.h"

namespace eng {

class Outline : public Shadow {
public:
    void ModifyMesh(std::vector<UiVertex>& verts) const override;
};

}  // namespace eng
