#pragma once
// The meshes renderers draw: the built-in shapes, made once, and mesh assets read
// from assets/meshes/<key>.obj on first use. A mesh that cannot be read logs why
// once and draws as nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {

class MeshRenderer;

class MeshLibrary {
public:
    const MeshData& Primitive(PrimitiveKind kind);
    // Empty mesh when the asset is missing or bad.
    const MeshData& Asset(const std::string& key, const std::filesystem::path& assetRoot);
    const MeshData& For(const MeshRenderer& r, const std::filesystem::path& assetRoot);

    // Wavefront OBJ: v, vn and f lines (polygons are fanned into triangles,
    // negative indices count from the end); faces without normals get flat ones.
    // Returns false with the problem in error when the text is not usable.
    static bool ParseObj(const std::string& text, MeshData& out, std::string& error);

private:
    std::map<PrimitiveKind, std::unique_ptr<MeshData>> primitives_;
    std::map<std::string, std::unique_ptr<MeshData>> assets_;
};

}  // namespace eng
