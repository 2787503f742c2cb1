/*
 * Holds a triangle mesh, checks it on the way in and turns it into a Bullet shape on request. Data
 * from Load and from a drawing mesh ends in the SetMesh that takes two lists, which replaces both
 * lists together or leaves them alone. BuildShape relies on that check and indexes the vertices
 * without testing again.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/render/MeshData.h"

namespace eng {
namespace {
// The triangle data lives as long as the tree built over it.
struct TriangleStore {
    btTriangleMesh mesh;
};

// TriangleStore comes first among the bases, so the mesh exists before the Bullet shape is built
// over it and is destroyed after it. The shape keeps only a pointer to the mesh, so swapping the
// bases would break both ends.
class OwnedMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(const std::vector<btVector3>& v) : btBvhTriangleMeshShape(Filled(mesh, v), true) {}

private:
    static btTriangleMesh* Filled(btTriangleMesh& m, const std::vector<btVector3>& v) {
        // Each three corners make one triangle: six corners give i = 0 and i = 3. An incomplete
        // group at the end is dropped.
        for (size_t i = 0; i + 2 < v.size(); i += 3) m.addTriangle(v[i], v[i + 1], v[i + 2], false);
        return &m;
    }
};
}  // namespace

bool MeshCollider::Valid(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    return triangles.size() % 3 == 0 &&
           std::all_of(triangles.begin(), triangles.end(),
                       [&](int i) { return i >= 0 && static_cast<size_t>(i) < vertices.size(); });
}

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (!Valid(vertices, triangles)) {
        Log::Error("mesh collider on " + gameObject().name() + ": bad triangle list; mesh unchanged");
        return false;
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
    return true;
}

bool MeshCollider::SetMesh(const MeshData& mesh) {
    std::vector<int> triangles;
    triangles.reserve(mesh.indices.size());
    // An index past the positions becomes -1, which Valid rejects. This also keeps a large
    // unsigned value from being narrowed to int.
    for (uint32_t i : mesh.indices)
        triangles.push_back(i < mesh.positions.size() ? static_cast<int>(i) : -1);
    return SetMesh(mesh.positions, std::move(triangles));
}

void MeshCollider::Load(const nlohmann::json& data, LoadContext& ctx) {
    Collider::Load(data, ctx);
    std::vector<Vector3> verts;
    std::vector<int> tris;
    if (auto v = data.find("vertices"); v != data.end() && v->is_array())
        for (const auto& p : *v) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
                ctx.Error("mesh collider on " + gameObject().name() + ": a vertex is not [x, y, z]");
                return;
            }
            verts.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        }
    // Anything but an integer becomes -1, so the whole list is refused below instead of losing one
    // corner and shifting the rest.
    if (auto t = data.find("triangles"); t != data.end() && t->is_array())
        for (const auto& i : *t) tris.push_back(i.is_number_integer() ? i.get<int>() : -1);
    // Data without a mesh is no error and leaves the current one in place.
    if (verts.empty() && tris.empty()) return;
    if (!Valid(verts, tris)) {
        ctx.Error("mesh collider on " + gameObject().name() + ": bad triangle list");
        return;
    }
    SetMesh(std::move(verts), std::move(tris));
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    if (triangles_.empty()) return nullptr;  // an empty mesh touches nothing
    std::vector<btVector3> corners;
    corners.reserve(triangles_.size());
    // Corners are written out once per index with the scale baked in, so a new scale needs a new
    // shape.
    for (int i : triangles_)
        corners.push_back(bt::ToBt(Vector3::Scale(vertices_[static_cast<size_t>(i)], scale)));
    return std::make_unique<OwnedMeshShape>(corners);
}

// The mesh has no thickness to offer. It is not convex, so PhysicsWorld never puts it among a
// body's solids, whose extents size the sweep.
float MeshCollider::MinExtent(Vector3) const { return 0; }

}  // namespace eng
