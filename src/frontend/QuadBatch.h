#pragma once
// Flat 2D drawing for the interface: coloured and textured quads and polygons in
// screen pixels (origin bottom left, y up), batched until the texture or the clip
// rectangle changes.
#include <epoxy/gl.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "frontend/GlProgram.h"

namespace fe {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct UiVertex {
    float x, y, u, v, r, g, b, a;
};

class QuadBatch {
public:
    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    bool Init(std::string& error);
    void Begin(int screenWidth, int screenHeight);
    // Only what lies inside the rectangle is drawn until the next call; none: no clip.
    void SetClip(const std::optional<PixelRect>& clip);
    // texture 0 draws the plain colour. uv spans the texture from (u0, v0) at the
    // lower-left corner to (u1, v1) at the upper right.
    void Quad(const PixelRect& r, eng::Color c, GLuint texture = 0, PixelRect uv = {0, 0, 1, 1});
    // Triangles, three vertices each.
    void Triangles(const std::vector<UiVertex>& verts, GLuint texture = 0);
    void End();

private:
    void Use(GLuint texture);
    void Flush();

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, white_ = 0;
    GLuint texture_ = 0;
    std::vector<UiVertex> vertices_;
    std::optional<PixelRect> clip_;
    int width_ = 0, height_ = 0;
};

}  // namespace fe
