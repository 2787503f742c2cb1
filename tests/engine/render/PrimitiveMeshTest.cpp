/*
 * Checks the built-in shapes and the library that reads meshes from OBJ files. Shapes are tested
 * by geometry: bounds, unit normals, and a winding that agrees with both the outward direction and
 * the stored normals. OBJ text is parsed straight from strings, for good input and for the exact
 * error on bad input. The last test goes through real files in a temporary folder, where a refused
 * file gives an empty mesh and a line in the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveMesh.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {
// The expected corners of a shape's bounding box, centred on the origin.
struct ShapeCase {
    PrimitiveKind kind;
    Vector3 min, max;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

// Every shape has its usual size, unit normals, and triangles that face out of the
// shape (the frontend culls back faces, so a wrong winding shows as a hole).
TEST(PrimitiveMeshTest, ShapesHaveTheirUnitSizeAndFaceOutwards) {
    const ShapeCase cases[] = {
        {PrimitiveKind::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveKind::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveKind::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveKind::Plane, {-5, 0, -5}, {5, 0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(PrimitiveName(c.kind)));
        MeshData m = PrimitiveMesh::Build(c.kind, 16);
        // An empty mesh would let the loops below pass without checking a single triangle.
        ASSERT_FALSE(m.empty());
        ASSERT_EQ(m.positions.size(), m.normals.size());
        ExpectNear(m.bounds.min, c.min, 1e-3f);
        ExpectNear(m.bounds.max, c.max, 1e-3f);
        for (const Vector3& n : m.normals) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            ASSERT_LT(m.indices[t + 2], m.positions.size());
            Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                    d = m.positions[m.indices[t + 2]];
            // The cross product of two edges points to the side the winding faces, and its length
            // is twice the triangle's area. A triangle without area has no direction, so the
            // length is checked before the dot products.
            Vector3 face = Vector3::Cross(b - a, d - a);
            ASSERT_GT(face.Magnitude(), 1e-7f) << "triangle " << t / 3 << " has no area";
            Vector3 centroid = (a + b + d) / 3.0f;
            // For these convex shapes "out" is away from the centre; the plane faces up.
            Vector3 out = c.kind == PrimitiveKind::Plane ? Vector3::Up() : centroid;
            EXPECT_GT(Vector3::Dot(face, out), 0) << "triangle " << t / 3 << " faces inwards";
            // Culling goes by winding and lighting by the stored normal, so the two must point to
            // the same side.
            EXPECT_GT(Vector3::Dot(face, m.normals[m.indices[t]]), 0)
                << "normal disagrees with winding";
        }
    }
}

TEST(PrimitiveMeshTest, NamesReadCaseInsensitivelyAndUnknownNamesAreRefused) {
    // Data may say "cube" for the shape called Box here.
    EXPECT_EQ(PrimitiveFromName("cube"), PrimitiveKind::Box);
    EXPECT_EQ(PrimitiveFromName("Cylinder"), PrimitiveKind::Cylinder);
    EXPECT_EQ(PrimitiveFromName("teapot"), std::nullopt);
}

TEST(MeshLibraryTest, ObjFacesAreFannedWithFlatNormalsWhenNoneAreGiven) {
    MeshData m;
    std::string error;
    // The face corner -1 counts back from the latest vertex, so it means vertex 4. Four corners
    // fan out into two triangles, and their counter-clockwise order gives a normal along +z.
    ASSERT_TRUE(MeshLibrary::ParseObj(
        "# a square\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 -1\n", m, error))
        << error;
    EXPECT_EQ(m.triangleCount(), 2u);
    ExpectNear(m.normals[0], {0, 0, 1});
    ExpectNear(m.bounds.max, {1, 1, 0});
}

TEST(MeshLibraryTest, BadObjTextIsRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines are counted from 1. The last text has no faulty line, only a lack of faces, so its
    // error names none.
    const Case cases[] = {
        {"v 0 0\n", "line 1: a vertex needs three numbers"},
        {"v 0 0 0\nv 1 0 0\nf 1 2 9\n", "line 3: bad face corner '9'"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs three corners"},
        {"v 0 0 0\n", "no faces"},
    };
    for (const auto& c : cases) {
        MeshData m;
        std::string error;
        EXPECT_FALSE(MeshLibrary::ParseObj(c.text, m, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(MeshLibraryTest, MeshFilesThatCannotBeReadWholeAreRefusedBeforeReading) {
    testing_support::TempFolder root;
    const auto meshes = root / "meshes";
    std::filesystem::create_directories(meshes);
    // The unnamed stream closes at the end of the statement, so the text is on the disk before the
    // library opens the file.
    std::ofstream(meshes / "Tri.obj") << "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    // A sparse file just over the limit takes no room on the disk.
    std::ofstream(meshes / "Huge.obj") << "v 0 0 0\n";
    // 64u << 20 is 67,108,864 bytes, and the extra one puts the file over the limit.
    std::filesystem::resize_file(meshes / "Huge.obj", (64u << 20) + 1);
    ASSERT_EQ(::mkfifo((meshes / "Pipe.obj").c_str(), 0600), 0);  // opening it would wait for a writer
    std::filesystem::create_directories(meshes / "Folder.obj");
    struct Case {
        const char* key;
        const char* problem;
    };
    const Case cases[] = {
        {"Huge", "Huge.obj: too large for a mesh"},
        {"Pipe", "Pipe.obj: cannot be opened"},
        {"Folder", "Folder.obj: cannot be opened"},
    };
    MeshLibrary library;
    // A good file is read first, which shows that the folder is the right one and the refusals
    // below are not just wrong paths.
    EXPECT_EQ(library.Asset("Tri", root.path()).indices.size(), 3u);
    for (const auto& c : cases) {
        // Clearing for each case keeps an earlier case's message from matching.
        Log::Clear();
        EXPECT_TRUE(library.Asset(c.key, root.path()).indices.empty()) << c.key;
        EXPECT_TRUE(Log::Contains(c.problem)) << c.key;
    }
}
