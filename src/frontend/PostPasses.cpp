#include "frontend/PostPasses.h"

#include <cmath>

namespace fe {

namespace {

// One triangle covering the screen, made from the vertex number alone.
const char* kVertex = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Source and destination have the same size and the source is sampled unfiltered
// at texel centres, which the software renderer does fastest; the clamped edge
// repeats the border pixels. Each effect is its own small program, so no pixel
// pays for the others' branches.
const char* kHead = R"(#version 330 core
uniform sampler2D uTex;
uniform vec2 uTexel;
uniform float uAmount;
uniform float uSplit;  // texture-coordinate offset
out vec4 fragColor;
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    vec3 c = texture(uTex, uv).rgb;
)";

const char* kBodies[] = {
    // greyscale
    R"(    c = mix(c, vec3(dot(c, vec3(0.299, 0.587, 0.114))), clamp(uAmount, 0.0, 1.0));
)",
    // inversion
    R"(    c = mix(c, 1.0 - c, clamp(uAmount, 0.0, 1.0));
)",
    // RGB split
    R"(    c.r = texture(uTex, uv + vec2(uSplit, 0.0)).r;
    c.b = texture(uTex, uv - vec2(uSplit, 0.0)).b;
)",
    // sharpen: an unsharp mask over the four neighbours
    R"(    vec3 n = textureOffset(uTex, uv, ivec2(0, 1)).rgb + textureOffset(uTex, uv, ivec2(0, -1)).rgb +
             textureOffset(uTex, uv, ivec2(1, 0)).rgb + textureOffset(uTex, uv, ivec2(-1, 0)).rgb;
    c = clamp(c + uAmount * (4.0 * c - n), 0.0, 1.0);
)",
};

const char* kTail = R"(    fragColor = vec4(c, 1.0);
}
)";

// Stretches the picture over the whole window, filtered.
const char* kStretch = R"(#version 330 core
uniform sampler2D uTex;
uniform vec2 uScreen;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTex, gl_FragCoord.xy / uScreen).rgb, 1.0); }
)";

int IndexOf(eng::PostEffectKind k) {
    switch (k) {
        case eng::PostEffectKind::Greyscale:
            return 0;
        case eng::PostEffectKind::Invert:
            return 1;
        case eng::PostEffectKind::RgbSplit:
            return 2;
        case eng::PostEffectKind::Sharpen:
            return 3;
    }
    return 0;
}

// RGB split amounts are pixels of a picture this wide.
constexpr float kSplitReferenceWidth = 1280;

}  // namespace

PostPasses::~PostPasses() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (linear_) glDeleteSamplers(1, &linear_);
}

bool PostPasses::Init(std::string& error) {
    for (int i = 0; i < kEffects; ++i) {
        std::string fragment = std::string(kHead) + kBodies[i] + kTail;
        if (!programs_[i].Build(kVertex, fragment.c_str(), error)) return false;
    }
    if (!stretch_.Build(kVertex, kStretch, error)) return false;
    glGenVertexArrays(1, &emptyVao_);
    glGenSamplers(1, &linear_);
    glSamplerParameteri(linear_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(linear_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(linear_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(linear_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void PostPasses::Stretch(GLuint texture, int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    stretch_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, linear_);
    glUniform1i(stretch_.Uniform("uTex"), 0);
    glUniform2f(stretch_.Uniform("uScreen"), static_cast<float>(windowWidth),
                static_cast<float>(windowHeight));
    DrawTriangle();
    glBindSampler(0, 0);
}

void PostPasses::DrawTriangle() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void PostPasses::Pass(GLuint texture, eng::PostEffectKind kind, float amount, int width,
                      int height) {
    GlProgram& p = programs_[IndexOf(kind)];
    p.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(p.Uniform("uTex"), 0);
    glUniform1f(p.Uniform("uAmount"), amount);
    glUniform2f(p.Uniform("uTexel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    // Whole pixels, so the shifted channels stay sharp.
    glUniform1f(p.Uniform("uSplit"),
                std::round(amount * static_cast<float>(width) / kSplitReferenceWidth) /
                    static_cast<float>(width));
    DrawTriangle();
}

bool PostPasses::Apply(const std::vector<eng::PostEffect>& effects, RenderTarget& target,
                       bool toWindow) {
    const eng::PostEffect* last = nullptr;
    for (const eng::PostEffect& e : effects)
        if (e.enabled) last = &e;
    for (const eng::PostEffect& e : effects) {
        if (!e.enabled) continue;
        if (toWindow && &e == last) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, target.width(), target.height());
            Pass(target.current(), e.kind, e.amount, target.width(), target.height());
            return true;
        }
        target.BindOther();
        Pass(target.current(), e.kind, e.amount, target.width(), target.height());
        target.Swap();
    }
    return false;
}

}  // namespace fe
