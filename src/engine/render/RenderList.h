#pragma once
// What one frame draws, gathered from the loaded scenes without touching any
// graphics API: the cameras in draw order, every visible renderer with its world
// matrix, the ribbons of lines, the light, and the blob shadows placed on the
// surfaces below their casters (tops of renderers, and ribbons that lie in a
// fixed direction), each on whatever is below it but the object that carries it. Renderers
// that stand between a camera and its focus are marked for that camera, so the
// view keeps its focus in sight. The frontend turns this into draw calls; tests
// and benchmarks read it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshData.h"
#include "engine/render/StripMesh.h"

namespace eng {

class Camera;
class MeshLibrary;
class Transform;
struct MeshData;

struct DrawItem {
    const MeshData* mesh = nullptr;
    Matrix4 model;
    Bounds worldBounds;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    int layer = 0;
    const Transform* transform = nullptr;  // the renderer's object
    // Bit i: the focus of cameras[i] is behind this item, which that camera draws
    // see-through. Only the first 32 cameras are looked at.
    uint32_t hidesFocus = 0;

    // A colour with alpha below one is drawn blended, after everything opaque.
    bool translucent() const { return color.a < 1; }
};

// A ribbon to draw (a line or a trail): its points in world space and how it
// faces; the frontend builds it for each camera with BuildStrip.
struct StripItem {
    std::vector<StripPoint> points;
    StripFacing facing;  // for a ribbon turned toward the camera, the eye is set per camera
    int layer = 0;
    const Transform* transform = nullptr;  // the renderer's object

    StripFacing FacingFor(Vector3 eye) const {
        if (!facing.towardEye) return facing;
        return StripFacing::Toward(eye);
    }
};

struct ShadowBlob {
    Vector3 position;  // on the surface, slightly above it
    float radius = 0.5f;
    float opacity = 0.5f;  // already faded by the height of the caster
    int layer = 0;
};

// A camera that draws into a named picture rather than onto the screen.
struct TargetView {
    Camera* camera = nullptr;
    std::string target;
    int width = 0, height = 0;
};

struct SceneLight {
    Vector3 direction{0.3f, -1, 0.4f};  // the way light travels
    Color color = Color::White();
    float intensity = 1;
};

class RenderList {
public:
    std::vector<Camera*> cameras;  // onto the screen, lowest depth first
    std::vector<TargetView> targets;  // into named pictures, drawn before the screen's cameras
    std::vector<DrawItem> items;
    std::vector<StripItem> strips;
    std::vector<ShadowBlob> shadows;
    SceneLight light;
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 0;
    float renderScale = 1;  // scene settings times the display's, 0.25..1

    // Rebuilds the list from the current world; keeps the vectors' capacity.
    void Gather(MeshLibrary& meshes, const std::filesystem::path& assetRoot);

private:
    // carrier: what the shadow never falls on (a caster itself, or the object a
    // blob shadow hangs under, with everything below it).
    void PlaceShadow(Vector3 bottom, float radius, float opacity, float maxDistance, int layer,
                     const Transform& carrier);
    void MarkWhatHidesTheFocus(size_t cameraIndex);
    // The highest point of a lying ribbon straight below p, not above limit; false when none is.
    bool RibbonBelow(Vector3 p, float limit, const Transform& carrier, float& height) const;

    // The ribbons that do not turn to the camera, built once a frame for placing shadows.
    std::vector<MeshData> ribbonMeshes_;
    std::vector<const Transform*> ribbonOwners_;
};

}  // namespace eng
