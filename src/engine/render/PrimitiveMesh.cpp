/*
 * Builds the triangle meshes of the built-in shapes and maps shape names to kinds and back. Build
 * starts from an empty mesh and lets helpers append to it: flat faces go through AddQuad, round
 * shapes become a list of rings that Revolve joins into a surface, and a cylinder gets its ends
 * from AddCap. The helpers share one winding rule that a new shape has to keep: for a triangle (a,
 * b, c), (b - a) x (c - a) points the way the surface faces.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// Corners must run around the edge, since a-c is used as the diagonal. Quads share no vertices,
// which keeps the edges of a box sharp.
void AddQuad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    uint32_t i0 = m.AddVertex(a, n), i1 = m.AddVertex(b, n), i2 = m.AddVertex(c, n),
             i3 = m.AddVertex(d, n);
    m.AddTriangle(i0, i1, i2);
    m.AddTriangle(i0, i2, i3);
}

void BuildBox(MeshData& m) {
    // Each face: normal, and two axes spanning it so that u x v = normal.
    struct Face {
        Vector3 n, u, v;
    };
    const std::array<Face, 6> faces{{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                     {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                     {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                                     {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                     {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                                     {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}};
    for (const Face& f : faces) {
        // The axes may come in either order. For the +x face, z x y points along -x, so the second
        // corner order is used and the triangles still face outwards.
        Vector3 c = f.n * 0.5f, u = f.u * 0.5f, v = f.v * 0.5f;
        // Corners in the order -u-v, +u-v, +u+v, -u+v wind around u x v, which must point along n.
        if (Vector3::Dot(Vector3::Cross(f.u, f.v), f.n) > 0)
            AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, f.n);
        else
            AddQuad(m, c - u - v, c - u + v, c + u + v, c + u - v, f.n);
    }
}

// A surface of revolution around y: rings from bottom to top, each with a radius,
// a height and the normal's vertical part.
struct Ring {
    float y, radius, ny, nr;
};

void Revolve(MeshData& m, const std::vector<Ring>& rings, int segments) {
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    // The point at angle 0 is stored again at the full turn, so a ring has segments + 1 vertices
    // and the last quad needs no wrap-around.
    for (const Ring& r : rings)
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float cx = std::cos(a), sz = std::sin(a);
            m.AddVertex({r.radius * cx, r.y, r.radius * sz},
                        Vector3{r.nr * cx, r.ny, r.nr * sz}.Normalized());
        }
    uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // a and b are neighbours on the lower ring, c and d lie above them. With 24 segments a
            // row is 25 long: for i = 1, s = 0 and base 0 they are 25, 26, 50 and 51.
            uint32_t a = base + i * row + s, b = a + 1, c = a + row, d = c + 1;
            // Rings go up and segments turn from +x towards +z: (a, c, b) faces outwards.
            // At a pole one of the two triangles has no area; leave it out.
            if (rings[i].radius > 1e-6f) m.AddTriangle(a, c, b);
            if (rings[i + 1].radius > 1e-6f) m.AddTriangle(b, c, d);
        }
}

void AddCap(MeshData& m, float y, float radius, bool up, int segments) {
    Vector3 n{0, up ? 1.0f : -1.0f, 0};
    uint32_t centre = m.AddVertex({0, y, 0}, n);
    uint32_t first = static_cast<uint32_t>(m.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        m.AddVertex({radius * std::cos(a), y, radius * std::sin(a)}, n);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        if (up)
            m.AddTriangle(centre, first + s + 1, first + s);
        else
            m.AddTriangle(centre, first + s, first + s + 1);
    }
}

// Rings run from bottom to top as Revolve expects: phi goes from -90 to 0 degrees for the lower
// half and from 0 to 90 for the upper. At a pole the cosine rounds to a tiny value rather than
// zero, which is why Revolve compares radii with 1e-6.
std::vector<Ring> Hemisphere(float centreY, float radius, int steps, bool top) {
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float phi = top ? t * kPi * 0.5f : -kPi * 0.5f + t * kPi * 0.5f;
        rings.push_back({centreY + radius * std::sin(phi), radius * std::cos(phi), std::sin(phi),
                         std::cos(phi)});
    }
    return rings;
}

}  // namespace

std::optional<PrimitiveKind> PrimitiveFromName(std::string_view name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "box" || n == "cube") return PrimitiveKind::Box;
    if (n == "sphere") return PrimitiveKind::Sphere;
    if (n == "capsule") return PrimitiveKind::Capsule;
    if (n == "cylinder") return PrimitiveKind::Cylinder;
    if (n == "plane") return PrimitiveKind::Plane;
    if (n == "quad") return PrimitiveKind::Quad;
    // None is a valid result here, unlike nullopt, which means an unknown name.
    if (n == "none" || n == "mesh") return PrimitiveKind::None;
    return std::nullopt;
}

std::string_view PrimitiveName(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Box:
            return "Box";
        case PrimitiveKind::Sphere:
            return "Sphere";
        case PrimitiveKind::Capsule:
            return "Capsule";
        case PrimitiveKind::Cylinder:
            return "Cylinder";
        case PrimitiveKind::Plane:
            return "Plane";
        case PrimitiveKind::Quad:
            return "Quad";
        case PrimitiveKind::None:
            break;
    }
    return "None";
}

MeshData PrimitiveMesh::Build(PrimitiveKind kind, int segments) {
    // This also keeps segments / 2 at 1 or more, as Hemisphere divides by its step count.
    segments = std::max(segments, 3);
    MeshData m;
    switch (kind) {
        case PrimitiveKind::Box:
            BuildBox(m);
            break;
        case PrimitiveKind::Sphere: {
            auto rings = Hemisphere(0, 0.5f, segments / 2, false);
            auto top = Hemisphere(0, 0.5f, segments / 2, true);
            // Both halves contain the equator; the second copy is skipped, as it would add a band
            // of triangles without area.
            rings.insert(rings.end(), top.begin() + 1, top.end());
            Revolve(m, rings, segments);
            break;
        }
        case PrimitiveKind::Capsule: {
            auto rings = Hemisphere(-0.5f, 0.5f, segments / 4 + 1, false);
            auto top = Hemisphere(0.5f, 0.5f, segments / 4 + 1, true);
            // Here both equators stay: they lie at y -0.5 and 0.5, and the band between them is
            // the straight side.
            rings.insert(rings.end(), top.begin(), top.end());
            Revolve(m, rings, segments);
            break;
        }
        case PrimitiveKind::Cylinder:
            Revolve(m, {{-1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}}, segments);
            AddCap(m, 1, 0.5f, true, segments);
            AddCap(m, -1, 0.5f, false, segments);
            break;
        case PrimitiveKind::Plane:
            AddQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, Vector3::Up());
            break;
        case PrimitiveKind::Quad:
            AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0},
                    Vector3::Back());
            break;
        case PrimitiveKind::None:
            break;
    }
    return m;
}

}  // namespace eng
