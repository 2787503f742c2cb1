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

// Modes: 1 greyscale, 2 inversion, 3 RGB split, 4 sharpen. Source and destination
// have the same size and the source is sampled unfiltered at texel centres, which
// the software renderer does fastest; the clamped edge repeats the border pixels.
const char* kFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform vec2 uTexel;
uniform int uMode;
uniform float uAmount;
uniform float uSplit;  // texture-coordinate offset
out vec4 fragColor;
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    vec3 c = texture(uTex, uv).rgb;
    if (uMode == 1) {
        float g = dot(c, vec3(0.299, 0.587, 0.114));
        c = mix(c, vec3(g), clamp(uAmount, 0.0, 1.0));
    } else if (uMode == 2) {
        c = mix(c, 1.0 - c, clamp(uAmount, 0.0, 1.0));
    } else if (uMode == 3) {
        c.r = texture(uTex, uv + vec2(uSplit, 0.0)).r;
        c.b = texture(uTex, uv - vec2(uSplit, 0.0)).b;
    } else if (uMode == 4) {
        vec3 n = textureOffset(uTex, uv, ivec2(0, 1)).rgb + textureOffset(uTex, uv, ivec2(0, -1)).rgb +
                 textureOffset(uTex, uv, ivec2(1, 0)).rgb + textureOffset(uTex, uv, ivec2(-1, 0)).rgb;
        c = clamp(c + uAmount * (4.0 * c - n), 0.0, 1.0);
    }
    fragColor = vec4(c, 1.0);
}
)";

int ModeOf(eng::PostEffectKind k) {
    switch (k) {
        case eng::PostEffectKind::Greyscale: return 1;
        case eng::PostEffectKind::Invert: return 2;
        case eng::PostEffectKind::RgbSplit: return 3;
        case eng::PostEffectKind::Sharpen: return 4;
    }
    return 0;
}

// RGB split amounts are pixels of a picture this wide.
constexpr float kSplitReferenceWidth = 1280;

}  // namespace

PostPasses::~PostPasses() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool PostPasses::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, error)) return false;
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void PostPasses::Pass(GLuint texture, int mode, float amount, int width, int height) {
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(program_.Uniform("uTex"), 0);
    glUniform1i(program_.Uniform("uMode"), mode);
    glUniform1f(program_.Uniform("uAmount"), amount);
    glUniform2f(program_.Uniform("uTexel"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    // Whole pixels, so the shifted channels stay sharp.
    glUniform1f(program_.Uniform("uSplit"),
                std::round(amount * static_cast<float>(width) / kSplitReferenceWidth) / static_cast<float>(width));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void PostPasses::Apply(const std::vector<eng::PostEffect>& effects, RenderTarget& target) {
    for (const eng::PostEffect& e : effects) {
        if (!e.enabled) continue;
        target.BindOther();
        Pass(target.current(), ModeOf(e.kind), e.amount, target.width(), target.height());
        target.Swap();
    }
}

}  // namespace fe
