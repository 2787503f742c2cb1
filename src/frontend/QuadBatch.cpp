/*
 * Collects interface triangles in one vertex list and sends them to the window in as few draws as
 * their order allows. Init comes once before use, then each frame runs Begin, any number of shapes
 * and clip changes, and End. Pending vertices all share one texture and one clip, so Use and
 * SetClip flush before changing either. Shapes therefore land in call order, later ones over
 * earlier ones.
 */
#include "frontend/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace fe {

namespace {
// Maps pixels to clip space: on a screen 1280 wide, x 320 becomes -0.5 and x 1280 becomes 1.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";
}  // namespace

QuadBatch::~QuadBatch() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (white_) glDeleteTextures(1, &white_);
}

bool QuadBatch::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // A single white texel multiplies to the plain vertex colour, so untextured shapes use the
    // same shader and can share a batch.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Without this the default minifying filter expects mipmaps, and a texture lacking them does
    // not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Drops leftover vertices and resets the clip record together with the scissor test, so that
// SetClip's comparison matches the real GL state.
void QuadBatch::Begin(int screenWidth, int screenHeight) {
    width_ = screenWidth;
    height_ = screenHeight;
    vertices_.clear();
    texture_ = white_;
    clip_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: half-opaque over opaque stays at 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width_),
                static_cast<float>(height_));
    glUniform1i(program_.Uniform("uTex"), 0);
}

void QuadBatch::Use(GLuint texture) {
    if (texture == 0) texture = white_;
    if (texture != texture_) {
        // Must run before texture_ changes, because Flush draws the pending vertices with whatever
        // texture_ holds.
        Flush();
        texture_ = texture;
    }
}

void QuadBatch::SetClip(const std::optional<PixelRect>& clip) {
    bool same = clip.has_value() == clip_.has_value() &&
                (!clip || (clip->x == clip_->x && clip->y == clip_->y && clip->w == clip_->w &&
                           clip->h == clip_->h));
    if (same) return;
    // The waiting vertices belong to the old clip, so they are drawn before the scissor moves.
    Flush();
    clip_ = clip;
    if (!clip_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so that partly covered pixels stay in: x 10.4 with width 5.2 spans 10 to 16,
    // a scissor 6 wide. Negative sizes are held at 0, as glScissor rejects them.
    auto x0 = static_cast<GLint>(std::floor(clip_->x)),
         y0 = static_cast<GLint>(std::floor(clip_->y));
    auto x1 = static_cast<GLint>(std::ceil(clip_->x + clip_->w)),
         y1 = static_cast<GLint>(std::ceil(clip_->y + clip_->h));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void QuadBatch::Quad(const PixelRect& r, eng::Color c, GLuint texture, PixelRect uv) {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    Use(texture);
    UiVertex a{r.x, r.y, uv.x, uv.y, c.r, c.g, c.b, c.a};
    UiVertex b{r.x + r.w, r.y, uv.x + uv.w, uv.y, c.r, c.g, c.b, c.a};
    UiVertex d{r.x + r.w, r.y + r.h, uv.x + uv.w, uv.y + uv.h, c.r, c.g, c.b, c.a};
    UiVertex e{r.x, r.y + r.h, uv.x, uv.y + uv.h, c.r, c.g, c.b, c.a};
    // Two triangles share the diagonal from a to d, lower left to upper right.
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void QuadBatch::Triangles(const std::vector<UiVertex>& verts, GLuint texture) {
    Use(texture);
    // Drops an incomplete last triangle, 7 vertices adding 6, since a stray one would shift the
    // grouping of all that follow in the batch.
    vertices_.insert(vertices_.end(), verts.begin(),
                     verts.end() - static_cast<std::ptrdiff_t>(verts.size() % 3));
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

void QuadBatch::End() {
    // Flushes while the scissor and blending are still on, as the last batch needs both.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace fe
