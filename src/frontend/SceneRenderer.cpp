#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"

namespace fe {

namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform float uExtrude;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec3 n = normalize(uNormalMat * aNormal);
    vec4 w = uModel * vec4(aPos, 1.0);
    w.xyz += n * uExtrude;
    vNormal = n;
    vWorld = w.xyz;
    gl_Position = uViewProj * w;
}
)";

// Three soft-edged light bands (lit, half, shade) over the ambient colour, a thin
// rim, and linear fog by distance from the eye.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uLightDir;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 fragColor;
void main() {
    vec3 c = uColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        vec3 v = normalize(uEye - vWorld);
        float ndl = dot(n, -uLightDir);
        float band = mix(0.25, 0.6, smoothstep(-0.03, 0.03, ndl));
        band = mix(band, 1.0, smoothstep(0.42, 0.48, ndl));
        float rim = pow(1.0 - max(dot(n, v), 0.0), 4.0) * 0.12;
        c = c * (uAmbient + uLight * band * 0.6) + vec3(rim);
    }
    if (uFog.z > 0.5) {
        float f = clamp((length(uEye - vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        c = mix(c, uFogColor, f);
    }
    fragColor = vec4(c, uColor.a);
}
)";

const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProj;
uniform vec4 uBlob;  // x, y, z, radius
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    vec3 p = uBlob.xyz + vec3(aCorner.x, 0.0, aCorner.y) * uBlob.w;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

const char* kShadowFragment = R"(#version 330 core
in vec2 vLocal;
uniform float uOpacity;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float a = uOpacity * (1.0 - smoothstep(0.45, 1.0, r));
    if (a <= 0.0) discard;
    fragColor = vec4(0.0, 0.0, 0.05, a);
}
)";

void NormalMatrix(const eng::Matrix4& model, float out[9]) {
    eng::Matrix4 n = model.Inverse().Transposed();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.at(r, c);
}

}  // namespace

bool SceneRenderer::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment, error)) return false;
    if (!shadow_.Build(kShadowVertex, kShadowFragment, error)) return false;
    if (!post_.Init(error)) return false;
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &shadowVao_);
    glGenBuffers(1, &shadowVbo_);
    glBindVertexArray(shadowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::Draw(const eng::RenderList& list, int windowWidth, int windowHeight) {
    int w = std::max(1, static_cast<int>(std::lround(windowWidth * list.renderScale)));
    int h = std::max(1, static_cast<int>(std::lround(windowHeight * list.renderScale)));
    hasPicture_ = target_.Ensure(w, h);
    if (!hasPicture_) return;
    target_.BindCurrent();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    float aspect = static_cast<float>(windowWidth) / static_cast<float>(std::max(windowHeight, 1));
    for (const eng::Camera* cam : list.cameras) {
        target_.BindCurrent();
        DrawCamera(list, *cam, aspect);
        post_.Apply(cam->postEffects, target_);
    }
}

void SceneRenderer::DrawCamera(const eng::RenderList& list, const eng::Camera& cam, float aspect) {
    const eng::Color& bg = cam.backgroundColor;
    if (cam.clearFlags == eng::CameraClear::SolidColor) {
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // The engine's world is left-handed; seen through a view that flips z, the
    // outward faces of its meshes wind clockwise.
    glFrontFace(GL_CW);

    eng::Matrix4 viewProj = cam.projectionMatrix(aspect) * cam.viewMatrix();
    eng::Vector3 eye = cam.transform().position();
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, viewProj.data());
    eng::Vector3 ld = list.light.direction.Normalized();
    glUniform3f(lit_.Uniform("uLightDir"), ld.x, ld.y, ld.z);
    float li = list.light.intensity;
    glUniform3f(lit_.Uniform("uLight"), list.light.color.r * li, list.light.color.g * li, list.light.color.b * li);
    glUniform3f(lit_.Uniform("uAmbient"), list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3f(lit_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(lit_.Uniform("uFogColor"), list.fogColor.r, list.fogColor.g, list.fogColor.b);
    glUniform3f(lit_.Uniform("uFog"), list.fogStart, list.fogEnd, list.fog ? 1.0f : 0.0f);
    GLint uModel = lit_.Uniform("uModel"), uNormal = lit_.Uniform("uNormalMat"), uColor = lit_.Uniform("uColor");
    GLint uExtrude = lit_.Uniform("uExtrude"), uUnlit = lit_.Uniform("uUnlit");

    auto drawPass = [&](bool outline) {
        glCullFace(outline ? GL_FRONT : GL_BACK);
        glUniform1i(uUnlit, outline ? 1 : 0);
        for (const eng::DrawItem& item : list.items) {
            if (!cam.DrawsLayer(item.layer)) continue;
            if (outline && item.outlineWidth <= 0) continue;
            const GpuMesh& m = meshes_.Get(*item.mesh);
            float normalMat[9];
            NormalMatrix(item.model, normalMat);
            glUniformMatrix4fv(uModel, 1, GL_FALSE, item.model.data());
            glUniformMatrix3fv(uNormal, 1, GL_FALSE, normalMat);
            const eng::Color& c = outline ? item.outlineColor : item.color;
            glUniform4f(uColor, c.r, c.g, c.b, c.a);
            glUniform1f(uExtrude, outline ? item.outlineWidth : 0.0f);
            glBindVertexArray(m.vao);
            glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
        }
    };
    drawPass(false);
    drawPass(true);
    DrawShadows(list, cam, viewProj.data());
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawShadows(const eng::RenderList& list, const eng::Camera& cam, const float* viewProj) {
    if (list.shadows.empty()) return;
    shadow_.Use();
    glUniformMatrix4fv(shadow_.Uniform("uViewProj"), 1, GL_FALSE, viewProj);
    GLint uBlob = shadow_.Uniform("uBlob"), uOpacity = shadow_.Uniform("uOpacity");
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    glBindVertexArray(shadowVao_);
    for (const eng::ShadowBlob& b : list.shadows) {
        if (!cam.DrawsLayer(b.layer)) continue;
        glUniform4f(uBlob, b.position.x, b.position.y, b.position.z, b.radius);
        glUniform1f(uOpacity, b.opacity);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::Present(int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    if (!hasPicture_) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    post_.Copy(target_.current());
}

}  // namespace fe
