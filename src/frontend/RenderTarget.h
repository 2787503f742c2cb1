#pragma once
// Off-screen pictures the 3D view is drawn into: two colour textures sharing one
// depth buffer, so post passes can bounce between them while later cameras still
// test against the depth the earlier ones wrote.
#include <epoxy/gl.h>

namespace fe {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // (Re)creates the buffers when the size changed; false when the driver refuses them.
    bool Ensure(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // The picture drawn so far, and the framebuffer drawing into it.
    GLuint current() const { return colour_[current_]; }
    void BindCurrent() const;
    // Binds the other picture for drawing; after the pass call Swap.
    void BindOther() const;
    void Swap() { current_ ^= 1; }

private:
    void Release();
    GLuint fbo_[2] = {0, 0};
    GLuint colour_[2] = {0, 0};
    GLuint depth_ = 0;
    int width_ = 0, height_ = 0;
    int current_ = 0;
};

}  // namespace fe
