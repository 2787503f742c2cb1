#pragma once
// Full-screen shader passes over a render target: the cameras' post effects, and
// the final copy of the picture onto the window.
#include <string>
#include <vector>

#include "engine/render/PostEffect.h"
#include "frontend/GlProgram.h"
#include "frontend/RenderTarget.h"

namespace fe {

class PostPasses {
public:
    PostPasses() = default;
    PostPasses(const PostPasses&) = delete;
    PostPasses& operator=(const PostPasses&) = delete;
    ~PostPasses();

    bool Init(std::string& error);
    // Runs each enabled effect, in order, as one pass; the target's current picture
    // holds the result.
    void Apply(const std::vector<eng::PostEffect>& effects, RenderTarget& target);
    // Draws texture over the whole bound framebuffer.
    void Copy(GLuint texture);

private:
    void Pass(GLuint texture, int mode, float amount);
    GlProgram program_;
    GLuint emptyVao_ = 0;
};

}  // namespace fe
