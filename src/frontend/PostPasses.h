#pragma once
// Full-screen shader passes: the cameras' post effects over a render target, and
// the stretch of a smaller picture onto the window.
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
    // holds the result. With toWindow (the target is the window's size) the last
    // pass draws onto the window instead, and the result is true.
    bool Apply(const std::vector<eng::PostEffect>& effects, RenderTarget& target, bool toWindow);

    // Draws the texture over the whole window, filtered.
    void Stretch(GLuint texture, int windowWidth, int windowHeight);

private:
    void DrawTriangle();
    void Pass(GLuint texture, eng::PostEffectKind kind, float amount, int width, int height);
    static constexpr int kEffects = 4;
    GlProgram programs_[kEffects];
    GlProgram stretch_;
    GLuint linear_ = 0;  // sampler: the targets themselves are read unfiltered
    GLuint emptyVao_ = 0;
};

}  // namespace fe
