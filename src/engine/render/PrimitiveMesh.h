#pragma once
// The built-in shapes levels are made of, in their usual unit sizes:
//   box       1 x 1 x 1, centred
//   sphere    diameter 1
//   capsule   diameter 1, height 2, along y
//   cylinder  diameter 1, height 2, along y
//   plane     10 x 10 on x/z, facing up
//   quad      1 x 1 on x/y, facing -z (towards a camera looking along +z)
#include <optional>
#include <string_view>

#include "engine/render/MeshData.h"

namespace eng {

enum class PrimitiveKind { None, Box, Sphere, Capsule, Cylinder, Plane, Quad };

// "Box", "box", "Cube" ...; none for an unknown name.
std::optional<PrimitiveKind> PrimitiveFromName(std::string_view name);
std::string_view PrimitiveName(PrimitiveKind kind);

class PrimitiveMesh {
public:
    // segments sets the roundness of spheres, capsules and cylinders (at least 3).
    static MeshData Build(PrimitiveKind kind, int segments = 24);
};

}  // namespace eng
