#pragma once
// A static triangle mesh (level geometry, bridges). It never makes a body move:
// under a Rigidbody it follows that body and pushes others as if kinematic.
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

struct MeshData;

class MeshCollider : public Collider {
public:
    // Vertices in the object's space; three indices per triangle. Indices out of
    // range, and an index count that is not a multiple of three, are rejected.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    // A drawing mesh as the collision mesh (a baked line, say); false, with a
    // log line, when its triangle list is bad.
    bool SetMesh(const MeshData& mesh);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    float MinExtent(Vector3 scale) const override;
    bool isConvex() const override { return false; }

private:
    static bool Valid(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace eng
