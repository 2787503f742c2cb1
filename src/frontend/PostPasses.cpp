#include "frontend/PostPasses.h"

namespace fe {

namespace {

// One triangle covering the screen, made from the vertex number alone.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes: 0 copy, 1 greyscale, 2 inversion, 3 RGB split, 4 sharpen.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform int uMode;
uniform float uAmount;
uniform vec2 uTexel;
uniform float uSplit;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv);
    if (uMode == 1) {
        float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        c.rgb = mix(c.rgb, vec3(g), clamp(uAmount, 0.0, 1.0));
    } else if (uMode == 2) {
        c.rgb = mix(c.rgb, 1.0 - c.rgb, clamp(uAmount, 0.0, 1.0));
    } else if (uMode == 3) {
        vec2 o = vec2(uSplit, 0.0);
        c.r = texture(uTex, vUv + o).r;
        c.b = texture(uTex, vUv - o).b;
    } else if (uMode == 4) {
        vec3 n = texture(uTex, vUv + vec2(0.0, uTexel.y)).rgb + texture(uTex, vUv - vec2(0.0, uTexel.y)).rgb +
                 texture(uTex, vUv + vec2(uTexel.x, 0.0)).rgb + texture(uTex, vUv - vec2(uTexel.x, 0.0)).rgb;
        c.rgb = clamp(c.rgb + uAmount * (4.0 * c.rgb - n), 0.0, 1.0);
    }
    fragColor = vec4(c.rgb, 1.0);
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

// RGB split amounts are pixels of a picture this wide; texture coordinates span the width.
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

void PostPasses::Pass(GLuint texture, int mode, float amount) {
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glUniform1i(program_.Uniform("uTex"), 0);
    glUniform1i(program_.Uniform("uMode"), mode);
    glUniform1f(program_.Uniform("uAmount"), amount);
    glUniform2f(program_.Uniform("uTexel"), 1.0f / static_cast<float>(viewport[2] > 0 ? viewport[2] : 1),
                1.0f / static_cast<float>(viewport[3] > 0 ? viewport[3] : 1));
    glUniform1f(program_.Uniform("uSplit"), amount / kSplitReferenceWidth);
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
        Pass(target.current(), ModeOf(e.kind), e.amount);
        target.Swap();
    }
}

void PostPasses::Copy(GLuint texture) { Pass(texture, 0, 0); }

}  // namespace fe
