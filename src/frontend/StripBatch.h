#pragma once
// Draws the frame's ribbons (lines and trails) for one camera: each is built
// with the engine's BuildStrip, facing that camera where it asks to, and all go
// up in one buffer. They are drawn unlit in their vertex colours, from both
// sides, with fog; ribbons that are fully opaque write depth, the others blend
// over what lies behind them without writing it.
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/RenderList.h"
#include "frontend/GlProgram.h"

namespace eng {
class Camera;
}

namespace fe {

class StripBatch {
public:
    StripBatch() = default;
    StripBatch(const StripBatch&) = delete;
    StripBatch& operator=(const StripBatch&) = delete;
    ~StripBatch();

    bool Init(std::string& error);
    // Expects the depth of the opaque scene in place; leaves blending off and depth writes on.
    void Draw(const eng::RenderList& list, const eng::Camera& cam, const float* viewProj);

private:
    struct Vertex {
        float position[3];
        float colour[4];
    };
    void Append(const eng::MeshData& mesh, std::vector<Vertex>& into);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    eng::MeshData scratch_;
    std::vector<Vertex> opaque_, blended_;
};

}  // namespace fe
