/*
 * Turns the ribbons of a render list into one triangle list and draws it with at most two calls.
 * Init builds the shader and the vertex layout and must succeed before Draw. Draw builds each
 * ribbon into a shared scratch mesh, and Append unrolls that into the opaque or the blended list.
 * The two lists are then joined, opaque first, so one upload serves both passes. The lists and the
 * scratch mesh are members, so their memory is reused from frame to frame.
 */
#include "frontend/StripBatch.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/StripMesh.h"

namespace fe {

namespace {

// Positions are already in world space, so there is no model matrix. Fog grows linearly with the
// distance from the eye: with start 10 and end 30, a point 20 away gets 0.5. The lower bound of
// 0.001 keeps the division valid when start and end coincide.
const char* kStripVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec3 uFog;  // start, end, on
out vec4 vColor;
out float vFog;
void main() {
    float dist = length(uEye - aPos);
    vFog = uFog.z > 0.5 ? clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) : 0.0;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kStripFragment = R"(#version 330 core
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(vColor.rgb, uFogColor, vFog), vColor.a);
}
)";

}  // namespace

StripBatch::~StripBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Needs a current GL context. If the shader fails to build, error is filled and no buffer or
// vertex array is created.
bool StripBatch::Init(std::string& error) {
    if (!program_.Build(kStripVertex, kStripFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    return true;
}

void StripBatch::Append(const eng::MeshData& mesh, std::vector<Vertex>& into) {
    // Unindexed, so every ribbon of the frame shares one buffer and one draw.
    for (uint32_t i : mesh.indices) {
        const eng::Vector3& p = mesh.positions[i];
        // A mesh may carry fewer colours than positions; the vertices left over are white.
        const eng::Color c = i < mesh.colors.size() ? mesh.colors[i] : eng::Color::White();
        into.push_back({{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}});
    }
}

void StripBatch::Draw(const eng::RenderList& list, const eng::Camera& cam, const float* viewProj) {
    if (list.strips.empty()) return;
    const eng::Vector3 eye = cam.transform().position();
    opaque_.clear();
    blended_.clear();
    for (const eng::StripItem& strip : list.strips) {
        if (!cam.DrawsLayer(strip.layer)) continue;
        eng::BuildStrip(strip.points, strip.FacingFor(eye), scratch_);
        // One vertex with alpha below 1 sends the whole ribbon to the blended pass.
        const bool seeThrough = std::any_of(scratch_.colors.begin(), scratch_.colors.end(),
                                            [](const eng::Color& c) { return c.a < 1; });
        Append(scratch_, seeThrough ? blended_ : opaque_);
    }
    if (opaque_.empty() && blended_.empty()) return;
    // From here on opaque_ holds both groups, and first marks where the blended vertices begin.
    const size_t first = opaque_.size();
    opaque_.insert(opaque_.end(), blended_.begin(), blended_.end());

    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, viewProj);
    glUniform3f(program_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(program_.Uniform("uFogColor"), list.fogColor.r, list.fogColor.g, list.fogColor.b);
    glUniform3f(program_.Uniform("uFog"), list.fogStart, list.fogEnd, list.fog ? 1.0f : 0.0f);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto bytes = static_cast<GLsizeiptr>(opaque_.size() * sizeof(Vertex));
    // Allocating fresh storage first lets the driver keep the old buffer for draws still in flight
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, opaque_.data());
    glDisable(GL_CULL_FACE);
    if (first > 0) glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(first));
    if (opaque_.size() > first) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Without depth writes, a see-through ribbon does not hide another one drawn after it.
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(opaque_.size() - first));
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

}  // namespace fe
