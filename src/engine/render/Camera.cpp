/*
 * Turns a camera's settings and its object's pose into view and projection matrices, and maps
 * points between world and viewport through them. The matrices are built anew on each call, so a
 * changed field counts from the next call on. The static lookups walk the current world's objects
 * and sort the cameras found by depth; main() picks from that same list. Load fills the fields and
 * adds post effects through Effect.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"

namespace eng {

// The reference points into postEffects, so a later call that adds another kind may leave it
// dangling.
PostEffect& Camera::Effect(PostEffectKind kind) {
    for (PostEffect& e : postEffects)
        if (e.kind == kind) return e;
    postEffects.push_back({kind, false, PostEffect::DefaultAmount(kind)});
    return postEffects.back();
}

const PostEffect* Camera::FindEffect(PostEffectKind kind) const {
    for (const PostEffect& e : postEffects)
        if (e.kind == kind) return &e;
    return nullptr;
}

bool Camera::DrawsLayer(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }

Matrix4 Camera::viewMatrix() const {
    return Matrix4::View(transform().position(), transform().rotation());
}

Matrix4 Camera::projectionMatrix(float aspect) const {
    // Written as a negation so that a NaN aspect becomes 1 too, not just zero or a negative one.
    if (!(aspect > 0)) aspect = 1;
    float n = std::max(nearClipPlane, 1e-4f);
    // Keeps the planes apart, as the projections divide by their difference: near 0.3 with far 0.1
    // gives far 0.301.
    float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) return Matrix4::Orthographic(std::max(orthographicSize, 1e-4f), aspect, n, f);
    return Matrix4::Perspective(std::clamp(fieldOfView, 1.0f, 179.0f), aspect, n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world, float aspect) const {
    Matrix4 view = viewMatrix();
    Vector3 eye = view.MultiplyPoint(world);
    Vector3 ndc = projectionMatrix(aspect).MultiplyPoint(eye);
    // Clip x and y run from -1 to 1, so the centre, 0, becomes 0.5. Eye space looks down -z, hence
    // the sign: a point 10 units ahead has eye.z -10 and returns 10.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -eye.z};
}

std::pair<Vector3, Vector3> Camera::ViewportPointToRay(Vector2 viewport, float aspect) const {
    Matrix4 toWorld = viewMatrix().Inverse();
    Matrix4 toEye = projectionMatrix(aspect).Inverse();
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    // Depth -1 is the near plane and 1 the far plane. Unprojecting both suits either projection:
    // orthographic rays come out parallel, each with its own start.
    Vector3 nearPoint = toWorld.MultiplyPoint(toEye.MultiplyPoint({nx, ny, -1}));
    Vector3 farPoint = toWorld.MultiplyPoint(toEye.MultiplyPoint({nx, ny, 1}));
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Camera* Camera::main() {
    auto cams = AllByDepth();
    for (Camera* c : cams)
        if (c->CompareTag("MainCamera")) return c;
    // Reached only without a tagged camera; the list is sorted, so the lowest depth drawing to the
    // screen wins.
    for (Camera* c : cams)
        if (c->targetTexture.empty()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> out;
    if (!World::HasCurrent()) return out;
    World::Current().ForEachLiveObject(
        [&](GameObject& g) {
            for (Camera* c : g.GetComponents<Camera>())
                if (c->isActiveAndEnabled()) out.push_back(c);
        },
        false);
    // Stable, so cameras of equal depth keep the order in which the world visited them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace jsonread;
    fieldOfView = Float(data, "fieldOfView", fieldOfView);
    nearClipPlane = Float(data, "nearClipPlane", nearClipPlane);
    farClipPlane = Float(data, "farClipPlane", farClipPlane);
    backgroundColor = Colour(data, "backgroundColor", backgroundColor);
    std::string clear = String(data, "clearFlags", "SolidColor");
    if (clear == "DepthOnly" || clear == "Depth")
        clearFlags = CameraClear::DepthOnly;
    else if (clear != "SolidColor")
        ctx.Error("Camera: unknown clearFlags '" + clear + "'");
    depth = Float(data, "depth", depth);
    orthographic = Bool(data, "orthographic", orthographic);
    orthographicSize = Float(data, "orthographicSize", orthographicSize);
    cullingMask = Int(data, "cullingMask", cullingMask);
    auto it = data.find("postEffects");
    if (it == data.end() || !it->is_array()) return;
    for (const auto& e : *it) {
        auto kind = PostEffectFromName(String(e, "kind"));
        if (!kind) {
            ctx.Error("Camera: unknown post effect '" + String(e, "kind") + "'");
            continue;
        }
        // A kind listed twice lands on the same entry, and the later one wins. Listing an effect
        // switches it on unless "enabled" says otherwise, though Effect adds it switched off.
        PostEffect& pe = Effect(*kind);
        pe.enabled = Bool(e, "enabled", true);
        pe.amount = Float(e, "amount", PostEffect::DefaultAmount(*kind));
    }
}

}  // namespace eng
