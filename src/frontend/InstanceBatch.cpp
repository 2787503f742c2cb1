/*
 * Turns draw items into per-instance records and draws them mesh by mesh. Build fills the instance
 * list and the runs over it, then uploads the list. Draw walks those same runs, so it must follow
 * the Build whose data it shows, and the mesh pointers in the runs must still be valid by then.
 * The next Build replaces everything.
 */
#include "frontend/InstanceBatch.h"

#include <algorithm>
#include <cstddef>

namespace fe {

InstanceBatch::~InstanceBatch() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void InstanceBatch::Build(const std::vector<eng::DrawItem>& items, const std::vector<size_t>& order,
                          bool outline, const std::vector<float>* alpha) {
    instances_.clear();
    runs_.clear();
    for (size_t idx : order) {
        const eng::DrawItem& item = items[idx];
        if (outline && item.outlineWidth <= 0) continue;
        // Only neighbours are merged, so order should already be grouped by mesh: A A B A gives
        // three runs, A A A B gives two.
        if (runs_.empty() || runs_.back().mesh != item.mesh)
            runs_.push_back({item.mesh, instances_.size(), 0});
        ++runs_.back().count;
        Instance in{};
        std::copy(item.model.m.begin(), item.model.m.end(), in.model);
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
        // a model scaled by 2 along x scales normals by 0.5 there.
        eng::Matrix4 n = item.model.Inverse().Transposed();
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) in.normal[c * 3 + r] = n.at(r, c);
        const eng::Color& col = outline ? item.outlineColor : item.color;
        in.colour[0] = col.r;
        in.colour[1] = col.g;
        in.colour[2] = col.b;
        // Looked up by item index, not by position in order, so alpha needs an entry for each
        // index that order names.
        in.colour[3] = alpha ? (*alpha)[idx] : col.a;
        in.extrude = outline ? item.outlineWidth : 0;
        instances_.push_back(in);
    }
    if (instances_.empty()) return;
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Orphan last frame's storage so the driver need not wait for it.
    auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
}

void InstanceBatch::Draw(MeshCache& meshes) {
    if (instances_.empty()) return;
    constexpr GLsizei stride = sizeof(Instance);
    for (const Run& run : runs_) {
        const GpuMesh& m = meshes.Get(*run.mesh);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // The run's start goes into the attribute offset, since the draw call itself counts
        // instances from zero. An Instance is 30 floats, 120 bytes, so a run with first 3 starts
        // at byte 360.
        auto at = [&](size_t field) {
            return reinterpret_cast<void*>(run.first * sizeof(Instance) + field);
        };
        // Divisor 1 advances the attribute once per instance instead of once per vertex. These
        // settings live in the mesh's vertex array, so they are set again for each run.
        auto attrib = [&](GLuint loc, GLint size, size_t field) {
            glEnableVertexAttribArray(loc);
            glVertexAttribDivisor(loc, 1);
            glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride, at(field));
        };
        for (GLuint c = 0; c < 4; ++c)
            attrib(kModel + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
        for (GLuint c = 0; c < 3; ++c)
            attrib(kNormal + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
        attrib(kColour, 4, offsetof(Instance, colour));
        attrib(kExtrude, 1, offsetof(Instance, extrude));
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(run.count));
    }
    glBindVertexArray(0);
}

}  // namespace fe
