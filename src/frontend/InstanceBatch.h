#pragma once
// Draws many renderers of the same mesh in one call: their per-object data (world
// matrix, normal matrix, colour, outline extrusion) goes into one buffer a frame,
// and each run of equal meshes becomes one instanced draw. The software renderer
// pays dearly per draw call, so this is what keeps busy levels fluid.
#include <epoxy/gl.h>

#include <vector>

#include "engine/render/RenderList.h"
#include "frontend/MeshCache.h"

namespace fe {

class InstanceBatch {
public:
    InstanceBatch() = default;
    InstanceBatch(const InstanceBatch&) = delete;
    InstanceBatch& operator=(const InstanceBatch&) = delete;
    ~InstanceBatch();

    // Attribute locations the lit shader reads per instance.
    static constexpr GLuint kModel = 2;   // 4 columns: 2..5
    static constexpr GLuint kNormal = 6;  // 3 columns: 6..8
    static constexpr GLuint kColour = 9;
    static constexpr GLuint kExtrude = 10;

    // Collects the items the camera draws (outlines: only outlined items, in their
    // outline colour), grouped by mesh, and uploads them. alpha, when given, holds
    // by item index the alpha each item draws with.
    void Build(const std::vector<eng::DrawItem>& items, const std::vector<size_t>& order,
               bool outline, const std::vector<float>* alpha = nullptr);
    void Draw(MeshCache& meshes);

private:
    struct Instance {
        float model[16];
        float normal[9];
        float colour[4];
        float extrude;
    };
    struct Run {
        const eng::MeshData* mesh;
        size_t first, count;
    };
    std::vector<Instance> instances_;
    std::vector<Run> runs_;
    GLuint buffer_ = 0;
};

}  // namespace fe
