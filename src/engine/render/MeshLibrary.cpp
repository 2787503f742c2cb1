/*
 * Supplies the mesh for a renderer, either a built-in shape or an .obj file, and keeps each one
 * after its first use. Asset checks the key and the file size, reads the text and hands it to
 * ParseObj. That splits faces into triangles and fills a MeshData, whose bounds grow with every
 * vertex added. A failure is logged and leaves an empty mesh in the cache, so callers get a usable
 * reference and the same key is neither read nor logged again.
 */
#include "engine/render/MeshLibrary.h"

#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/FileIO.h"

namespace eng {

namespace {
// 64 MiB; a file of exactly this size is still accepted.
constexpr size_t kMaxObjBytes = 64u << 20;

// "7", "7/2", "7//3", "7/2/3" -> position 7, normal 3 (0 when absent); 1-based or negative.
bool ParseCorner(const std::string& word, long& pos, long& normal) {
    normal = 0;
    size_t s1 = word.find('/');
    try {
        pos = std::stol(word.substr(0, s1));
        if (s1 == std::string::npos) return true;
        size_t s2 = word.find('/', s1 + 1);
        if (s2 != std::string::npos && s2 + 1 < word.size())
            normal = std::stol(word.substr(s2 + 1));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Turns an index from the file into a 0-based one. With 5 entries, 1 gives 0, 5 gives 4 and -1
// gives 4, while 0, 6 and -6 are refused.
bool Resolve(long index, size_t count, size_t& out) {
    long n = static_cast<long>(count);
    long i = index > 0 ? index - 1 : n + index;
    if (index == 0 || i < 0 || i >= n) return false;
    out = static_cast<size_t>(i);
    return true;
}
}  // namespace

const MeshData& MeshLibrary::Primitive(PrimitiveKind kind) {
    // The slot holds a pointer, so the mesh itself does not move when the container later takes in
    // other kinds.
    auto& slot = primitives_[kind];
    if (!slot) slot = std::make_unique<MeshData>(PrimitiveMesh::Build(kind));
    return *slot;
}

const MeshData& MeshLibrary::For(const MeshRenderer& r, const std::filesystem::path& assetRoot) {
    // A built-in shape takes precedence: the mesh key is looked at only when primitive is None.
    if (r.primitive == PrimitiveKind::None) return Asset(r.mesh, assetRoot);
    return Primitive(r.primitive);
}

const MeshData& MeshLibrary::Asset(const std::string& key, const std::filesystem::path& assetRoot) {
    auto& slot = assets_[key];
    // The cache goes by key alone, so assetRoot matters only on a key's first request.
    if (slot) return *slot;
    // Filled before any check, so that each early return below has an empty mesh to refer to and
    // the failure is remembered.
    slot = std::make_unique<MeshData>();
    // Keys name files under the mesh folder only.
    if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') {
        Log::Error("mesh '" + key + "': not a valid mesh key");
        return *slot;
    }
    auto file = assetRoot / "meshes" / (key + ".obj");
    // The size is checked before anything is read; only a regular file has one.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        Log::Error(file.string() + ": cannot be opened");
        return *slot;
    }
    if (size > kMaxObjBytes) {
        Log::Error(file.string() + ": too large for a mesh");
        return *slot;
    }
    auto read = FileIO::Read(file, kMaxObjBytes);
    if (read.status != FileIO::ReadStatus::Ok) {
        Log::Error(file.string() + ": cannot be read");
        return *slot;
    }
    const std::string text(read.bytes.begin(), read.bytes.end());
    std::string error;
    // ParseObj may stop with some triangles already added, so a failed mesh is emptied rather than
    // drawn in part.
    if (!ParseObj(text, *slot, error)) {
        Log::Error(file.string() + ": " + error);
        *slot = MeshData{};
    }
    return *slot;
}

bool MeshLibrary::ParseObj(const std::string& text, MeshData& out, std::string& error) {
    std::vector<Vector3> positions, normals;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // Clears what the caller passed in; triangles do not add to an earlier mesh.
    out = MeshData{};
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v" || kind == "vn") {
            Vector3 v;
            if (!(words >> v.x >> v.y >> v.z)) {
                error = "line " + std::to_string(lineNo) + ": a vertex needs three numbers";
                return false;
            }
            (kind == "v" ? positions : normals).push_back(v);
        } else if (kind == "f") {
            std::vector<std::pair<size_t, long>> corners;  // position index, normal index or -1
            std::string word;
            while (words >> word) {
                long p = 0, n = 0;
                size_t pi = 0, ni = 0;
                // Indices resolve against the entries read so far, so a face must come after its
                // vertices, and a negative index counts back from this line. A normal of 0 means
                // that none was given.
                if (!ParseCorner(word, p, n) || !Resolve(p, positions.size(), pi) ||
                    (n != 0 && !Resolve(n, normals.size(), ni))) {
                    error = "line " + std::to_string(lineNo) + ": bad face corner '" + word + "'";
                    return false;
                }
                corners.emplace_back(pi, n != 0 ? static_cast<long>(ni) : -1);
            }
            if (corners.size() < 3) {
                error = "line " + std::to_string(lineNo) + ": a face needs three corners";
                return false;
            }
            Vector3 a = positions[corners[0].first];
            // Splits the face as a fan around its first corner: corners 0 1 2 3 give triangles 0 1
            // 2 and 0 2 3. This suits convex faces.
            for (size_t k = 1; k + 1 < corners.size(); ++k) {
                Vector3 b = positions[corners[k].first], c = positions[corners[k + 1].first];
                // Follows the corner order, matching the winding rule of MeshData; used for
                // corners without a normal of their own.
                Vector3 flat = Vector3::Cross(b - a, c - a).Normalized();
                uint32_t idx[3];
                const std::pair<size_t, long>* tri[3] = {&corners[0], &corners[k], &corners[k + 1]};
                for (int t = 0; t < 3; ++t) {
                    Vector3 n =
                        tri[t]->second >= 0 ? normals[static_cast<size_t>(tri[t]->second)] : flat;
                    // Vertices are not shared between triangles, so each can carry its own flat
                    // normal; a quad adds six.
                    idx[t] = out.AddVertex(positions[tri[t]->first], n);
                }
                out.AddTriangle(idx[0], idx[1], idx[2]);
            }
        }
        // Other lines (comments, groups, materials, texture coordinates) do not matter here.
    }
    // A file with vertices but no faces counts as a failure.
    if (out.empty()) {
        error = "no faces";
        return false;
    }
    return true;
}

}  // namespace eng
