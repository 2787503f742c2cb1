#pragma once
// The cameras' post effects: full-screen shader passes over a render target.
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

private:
    void Pass(GLuint texture, eng::PostEffectKind kind, float amount, int width, int height);
    static constexpr int kEffects = 4;
    GlProgram programs_[kEffects];
    GLuint emptyVao_ = 0;
};

}  // namespace fe
