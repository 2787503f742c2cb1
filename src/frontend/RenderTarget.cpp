/*
 * Owns two colour textures, each with its own framebuffer, and swaps which one counts as current.
 * Ensure must succeed before anything is bound. A pass then reads the current texture while
 * drawing into the other, and Swap makes the result current.
 */
#include "frontend/RenderTarget.h"

namespace fe {

RenderTarget::~RenderTarget() { Release(); }

// Zeroing the handles and size makes a second call harmless and forces the next Ensure to build
// anew.
void RenderTarget::Release() {
    if (fbo_[0]) glDeleteFramebuffers(2, fbo_);
    if (colour_[0]) glDeleteTextures(2, colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_[0] = fbo_[1] = colour_[0] = colour_[1] = depth_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::Ensure(int width, int height) {
    // The framebuffer check keeps an empty target from matching a request for size 0 by 0.
    if (width == width_ && height == height_ && fbo_[0]) return true;
    Release();
    glGenFramebuffers(2, fbo_);
    glGenTextures(2, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, colour_[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_[i], 0);
        // Both framebuffers attach the same depth buffer, so depth carries over a swap.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_);
        ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        // Also leaves the size at 0, so a later call with the same size tries again.
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    current_ = 0;
    return true;
}

void RenderTarget::BindCurrent() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_[current_]);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::BindOther() const {
    // XOR with 1 turns 0 into 1 and 1 into 0.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_[current_ ^ 1]);
    glViewport(0, 0, width_, height_);
}

}  // namespace fe
