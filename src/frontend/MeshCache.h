#pragma once
// Meshes uploaded to the GPU once, keyed by the engine's mesh data they came from
// (the engine's mesh library keeps that data alive and in place).
#include <epoxy/gl.h>

#include <unordered_map>

namespace eng {
struct MeshData;
}

namespace fe {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

class MeshCache {
public:
    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    ~MeshCache();

    const GpuMesh& Get(const eng::MeshData& mesh);

private:
    std::unordered_map<const eng::MeshData*, GpuMesh> meshes_;
};

}  // namespace fe
