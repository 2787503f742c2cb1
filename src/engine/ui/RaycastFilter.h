#pragma once
// A component that decides, for its object, whether a pointer at a screen point
// may hit it (for example only while the object is active, or only inside a shape).
#include "engine/math/Vector.h"

namespace eng {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace eng
