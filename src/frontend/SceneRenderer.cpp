#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"

namespace fe {

namespace {

// Lighting terms are worked out per vertex and only banded per pixel: the
// software renderer is bound by fragment work, and on flat faces the result is
// the same.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormal;
layout(location = 9) in vec4 iColor;
layout(location = 10) in float iExtrude;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uEye;
uniform vec3 uFog;  // start, end, on
out float vLight;   // cosine between the normal and the way to the light
out float vRim;
out float vFog;
flat out vec4 vColor;
void main() {
    vec3 n = normalize(iNormal * aNormal);
    vec4 w = iModel * vec4(aPos, 1.0);
    w.xyz += n * iExtrude;
    vec3 toEye = uEye - w.xyz;
    float dist = length(toEye);
    vLight = dot(n, -uLightDir);
    vRim = pow(1.0 - max(dot(n, toEye / max(dist, 1e-4)), 0.0), 4.0) * 0.12;
    vFog = uFog.z > 0.5 ? clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) : 0.0;
    vColor = iColor;
    gl_Position = uViewProj * w;
}
)";

// Three soft-edged light bands (lit, half, shade) over the ambient colour, a thin
// rim, and linear fog by distance from the eye.
const char* kLitFragment = R"(#version 330 core
in float vLight;
in float vRim;
in float vFog;
flat in vec4 vColor;
uniform int uUnlit;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 c = vColor.rgb;
    if (uUnlit == 0) {
        float band = mix(0.25, 0.6, smoothstep(-0.03, 0.03, vLight));
        band = mix(band, 1.0, smoothstep(0.42, 0.48, vLight));
        c = c * (uAmbient + uLight * band * 0.6) + vec3(vRim);
    }
    fragColor = vec4(mix(c, uFogColor, vFog), vColor.a);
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

// How much of something standing between a camera and its focus still shows.
constexpr float kSeeThroughAlpha = 0.3f;

}  // namespace

bool SceneRenderer::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment, error)) return false;
    if (!shadow_.Build(kShadowVertex, kShadowFragment, error)) return false;
    if (!post_.Init(error)) return false;
    if (!strips_.Init(error)) return false;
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

void SceneRenderer::DrawTargets(const eng::RenderList& list) {
    for (auto& [name, drawn] : drawnThisFrame_) drawn = false;
    for (const eng::TargetView& view : list.targets) {
        std::unique_ptr<RenderTarget>& target = named_[view.target];
        if (!target) target = std::make_unique<RenderTarget>();
        if (!target->Ensure(view.width, view.height)) continue;
        target->BindCurrent();
        glViewport(0, 0, view.width, view.height);
        // A picture's camera keeps no focus in sight.
        DrawView(list, *view.camera, 0, static_cast<float>(view.width) / static_cast<float>(view.height));
        drawnThisFrame_[view.target] = true;
    }
}

GLuint SceneRenderer::TargetTexture(const std::string& name) const {
    auto drawn = drawnThisFrame_.find(name);
    if (drawn == drawnThisFrame_.end() || !drawn->second) return 0;
    auto it = named_.find(name);
    return it == named_.end() ? 0 : it->second->current();
}

void SceneRenderer::Draw(const eng::RenderList& list, int windowWidth, int windowHeight) {
    DrawTargets(list);
    float aspect = static_cast<float>(windowWidth) / static_cast<float>(std::max(windowHeight, 1));
    auto hasEffects = [](const eng::Camera* c) {
        return std::any_of(c->postEffects.begin(), c->postEffects.end(),
                           [](const auto& e) { return e.enabled; });
    };
    // Copying a picture onto the window costs the software renderer about as much
    // as drawing the scene, so at full scale and without effects the cameras draw
    // straight onto the window, and otherwise the last effect pass does.
    const bool fullScale = list.renderScale >= 0.999f;
    state_ = Output::None;
    if (fullScale && std::none_of(list.cameras.begin(), list.cameras.end(), hasEffects)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowWidth, windowHeight);
        ClearUnlessTheFirstCameraDoes(list);
        for (size_t i = 0; i < list.cameras.size(); ++i) DrawCamera(list, i, aspect);
        state_ = Output::OnWindow;
        return;
    }
    int w = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * list.renderScale)));
    int h = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * list.renderScale)));
    if (!target_.Ensure(w, h)) return;
    target_.BindCurrent();
    ClearUnlessTheFirstCameraDoes(list);
    state_ = Output::InTarget;
    for (size_t i = 0; i < list.cameras.size(); ++i) {
        const eng::Camera* cam = list.cameras[i];
        target_.BindCurrent();
        DrawCamera(list, i, aspect);
        bool last = i + 1 == list.cameras.size();
        if (post_.Apply(cam->postEffects, target_, last && fullScale)) state_ = Output::OnWindow;
    }
}

void SceneRenderer::ClearUnlessTheFirstCameraDoes(const eng::RenderList& list) {
    if (!list.cameras.empty() && list.cameras.front()->clearFlags == eng::CameraClear::SolidColor)
        return;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::DrawCamera(const eng::RenderList& list, size_t index, float aspect) {
    DrawView(list, *list.cameras[index], index < 32 ? 1u << index : 0, aspect);
}

void SceneRenderer::DrawView(const eng::RenderList& list, const eng::Camera& cam, uint32_t focusBit, float aspect) {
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
    glUniform3f(lit_.Uniform("uLight"), list.light.color.r * li, list.light.color.g * li,
                list.light.color.b * li);
    glUniform3f(lit_.Uniform("uAmbient"), list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3f(lit_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(lit_.Uniform("uFogColor"), list.fogColor.r, list.fogColor.g, list.fogColor.b);
    glUniform3f(lit_.Uniform("uFog"), list.fogStart, list.fogEnd, list.fog ? 1.0f : 0.0f);
    GLint uUnlit = lit_.Uniform("uUnlit");

    SortForDrawing(list, cam, focusBit);
    auto drawPass = [&](bool outline) {
        // Outlines are the back faces pushed out along the normals, drawn unlit.
        glCullFace(outline ? GL_FRONT : GL_BACK);
        glUniform1i(uUnlit, outline ? 1 : 0);
        batch_.Build(list.items, order_, outline);
        batch_.Draw(meshes_);
    };
    drawPass(false);
    drawPass(true);
    // Before the shadows, which fall on lying ribbons too.
    strips_.Draw(list, cam, viewProj.data());
    DrawShadows(list, cam, viewProj.data());
    DrawBlended(list, uUnlit);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::SortForDrawing(const eng::RenderList& list, const eng::Camera& cam, uint32_t bit) {
    // Opaque items grouped by mesh, so that equal meshes draw in one call; near
    // first within a group and groups by their nearest member, so that the depth
    // test spares the shading of what is hidden. Blended ones far to near, so that
    // each shows what lies behind it.
    eng::Vector3 eye = cam.transform().position(), forward = cam.transform().forward();
    order_.clear();
    blended_.clear();
    distance_.resize(list.items.size());
    alpha_.resize(list.items.size());
    std::unordered_map<const eng::MeshData*, float> nearest;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const eng::DrawItem& item = list.items[i];
        if (!cam.DrawsLayer(item.layer)) continue;
        // By the centre: a big floor, mostly hidden behind what stands on it, draws late.
        float d = eng::Vector3::Dot(item.worldBounds.center() - eye, forward);
        distance_[i] = d;
        const bool seeThrough = (item.hidesFocus & bit) != 0;
        if (seeThrough || item.translucent()) {
            alpha_[i] = seeThrough ? std::min(item.color.a, kSeeThroughAlpha) : item.color.a;
            blended_.push_back(i);
            continue;
        }
        order_.push_back(i);
        auto [it, fresh] = nearest.emplace(item.mesh, d);
        if (!fresh) it->second = std::min(it->second, d);
    }
    std::sort(blended_.begin(), blended_.end(), [&](size_t a, size_t b) {
        return distance_[a] != distance_[b] ? distance_[a] > distance_[b] : a < b;
    });
    std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
        const eng::MeshData *ma = list.items[a].mesh, *mb = list.items[b].mesh;
        if (ma != mb) {
            float na = nearest[ma], nb = nearest[mb];
            return na != nb ? na < nb : ma < mb;
        }
        return distance_[a] != distance_[b] ? distance_[a] < distance_[b] : a < b;
    });
}

void SceneRenderer::DrawBlended(const eng::RenderList& list, GLint uUnlit) {
    if (blended_.empty()) return;
    // Tested against the opaque depth but not writing it, so that blended items
    // never hide one another; back faces stay culled, so a shape shows once.
    lit_.Use();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUniform1i(uUnlit, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    batch_.Build(list.items, blended_, false, &alpha_);
    batch_.Draw(meshes_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::DrawShadows(const eng::RenderList& list, const eng::Camera& cam,
                                const float* viewProj) {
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
    if (state_ == Output::InTarget) {
        post_.Stretch(target_.current(), windowWidth, windowHeight);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    if (state_ == Output::None) {  // the driver refused the off-screen picture
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace fe
