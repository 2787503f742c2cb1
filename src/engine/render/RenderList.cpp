/*
 * Builds one frame's drawing data from the current world. Gather splits the cameras into screen
 * and picture views, copies the scene settings, then walks the live objects once to fill items and
 * strips and to note the light and the shadow casters. Only after that walk does it mark what
 * hides a camera's focus and place shadows, since both search the finished items. Items and strips
 * hold bare pointers, so the list is good only while the meshes and transforms behind them live.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

namespace {
constexpr float kLift = 0.02f;  // keeps the blob off the surface it lies on
}  // namespace

void RenderList::Gather(MeshLibrary& meshes, const std::filesystem::path& assetRoot) {
    cameras = Camera::AllByDepth();
    targets.clear();
    for (Camera* c : cameras)
        if (!c->targetTexture.empty())
            targets.push_back({c, c->targetTexture.name, c->targetTexture.width, c->targetTexture.height});
    // Runs before the focus marks, so that bit i of hidesFocus counts screen cameras only; a
    // camera with a target picture gets no marks.
    std::erase_if(cameras, [](const Camera* c) { return !c->targetTexture.empty(); });
    items.clear();
    strips.clear();
    shadows.clear();

    const RenderSettings& settings = RenderSettings::Current();
    ambient = settings.ambientColor;
    fog = settings.fog;
    fogColor = settings.fogColor;
    fogStart = settings.fogStart;
    fogEnd = settings.fogEnd;
    // The scene's own scale and the display's (the resolution setting) both apply.
    renderScale = std::clamp(settings.renderScale * Platform::display().renderScale(), 0.25f, 1.0f);
    light = SceneLight{};

    // Holds an index because items can reallocate as the walk adds to it, which would break a
    // pointer.
    struct Caster {
        size_t item;
    };
    std::vector<Caster> casters;
    std::vector<const BlobShadow*> blobs;
    // The first enabled light met in the walk wins; without one, the defaults of SceneLight stay.
    bool lit = false;

    World::Current().ForEachLiveObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
                    const MeshData& mesh = meshes.For(*r, assetRoot);
                    if (mesh.empty()) continue;
                    const Transform& t = g.transform();
                    DrawItem item;
                    item.mesh = &mesh;
                    item.model = Matrix4::TRS(t.position(), t.rotation(), t.lossyScale());
                    item.worldBounds = mesh.bounds.Transformed(item.model);
                    item.color = r->color;
                    item.outlineColor = r->outlineColor;
                    item.outlineWidth = r->hasOutline() ? r->outlineWidth : 0;
                    item.layer = g.layer();
                    item.transform = &t;
                    if (r->castShadows) casters.push_back({items.size()});
                    items.push_back(item);
                } else if (auto* line = dynamic_cast<const LineRenderer*>(c.get())) {
                    if (line->positionCount() < 2) continue;
                    strips.push_back({line->WorldPoints(), line->WorldFacing({}), g.layer(), &g.transform()});
                } else if (auto* trail = dynamic_cast<const TrailRenderer*>(c.get())) {
                    if (trail->points().empty()) continue;
                    // The eye is left empty, as one list serves several cameras; FacingFor puts it
                    // in for each.
                    strips.push_back({trail->WorldPoints(Time::time()), StripFacing::Toward({}), g.layer(), &g.transform()});
                } else if (auto* b = dynamic_cast<const BlobShadow*>(c.get())) {
                    blobs.push_back(b);
                } else if (auto* l = dynamic_cast<const Light*>(c.get()); l && !lit) {
                    light.direction = l->direction();
                    light.color = l->color;
                    light.intensity = l->intensity;
                    lit = true;
                }
            }
        },
        false);

    // hidesFocus has 32 bits, and shifting 1u by 32 or more is undefined.
    for (size_t i = 0; i < cameras.size() && i < 32; ++i) MarkWhatHidesTheFocus(i);

    if (!settings.shadows) return;
    size_t ribbons = 0;
    for (const StripItem& strip : strips) {
        if (strip.facing.towardEye) continue;
        if (ribbonMeshes_.size() <= ribbons) ribbonMeshes_.emplace_back();
        BuildStrip(strip.points, strip.facing, ribbonMeshes_[ribbons]);
        if (ribbonOwners_.size() <= ribbons) ribbonOwners_.emplace_back();
        ribbonOwners_[ribbons++] = strip.transform;
    }
    // Drops slots left from a frame with more ribbons. RibbonBelow reads the whole vector and
    // would otherwise find old ribbons, whose owners may be gone.
    ribbonMeshes_.resize(ribbons);
    ribbonOwners_.resize(ribbons);
    for (const Caster& c : casters) {
        const Bounds& b = items[c.item].worldBounds;
        Vector3 s = b.size();
        // A little wider than the footprint, so that it shows around a caster that rests on the
        // floor.
        PlaceShadow({b.center().x, b.min.y, b.center().z}, std::max(s.x, s.z) * 0.6f, 0.45f, 10,
                    items[c.item].layer, *items[c.item].transform);
    }
    for (const BlobShadow* b : blobs) {
        // Hung above a character, it falls past the character onto the ground.
        const Transform& t = b->transform();
        PlaceShadow(t.position(), b->radius, b->opacity, b->maxDistance, b->gameObject().layer(),
                    t.parent() ? *t.parent() : t);
    }
}

void RenderList::MarkWhatHidesTheFocus(size_t cameraIndex) {
    const Camera& cam = *cameras[cameraIndex];
    const GameObject* focus = cam.focus.get();
    if (!focus || !focus->activeInHierarchy()) return;
    const Transform& target = focus->transform();
    Bounds body;
    for (const DrawItem& item : items)
        if (item.transform->IsChildOf(target)) {
            body.Encapsulate(item.worldBounds.min);
            body.Encapsulate(item.worldBounds.max);
        }
    // A focus without meshes shrinks to one point: h is 0, the three sight lines coincide, and an
    // item that crosses one is marked.
    if (body.empty) body.Encapsulate(target.position());
    // Sight lines to its feet, middle and head: what crosses two of them covers
    // much of it, where a small thing crossing one only overlaps it.
    const Vector3 eye = cam.transform().position();
    const Vector3 c = body.center();
    const float h = body.size().y;
    // For a body 2 units high standing at y 0 the lines end at 0.4, 1 and 1.8. Ending above its
    // bottom keeps a flat floor from counting when the eye is above that floor.
    const Vector3 points[3] = {{c.x, body.min.y + 0.2f * h, c.z}, c, {c.x, body.min.y + 0.9f * h, c.z}};
    const uint32_t bit = 1u << cameraIndex;
    for (DrawItem& item : items) {
        if (!cam.DrawsLayer(item.layer) || item.transform->IsChildOf(target)) continue;
        int crossed = 0;
        for (const Vector3& p : points) crossed += item.worldBounds.IntersectsSegment(eye, p) ? 1 : 0;
        if (crossed >= 2) item.hidesFocus |= bit;
    }
}

// Looks for the highest surface below the caster, first among item tops, then ribbons, and adds a
// blob there. Items are taken by their world bounds, so a tilted or round one receives the shadow
// at the top of its box.
void RenderList::PlaceShadow(Vector3 bottom, float radius, float opacity, float maxDistance,
                             int layer, const Transform& carrier) {
    // The highest top surface under the caster's footprint centre, not above its bottom.
    float best = -1e30f;
    for (const DrawItem& item : items) {
        // The kLift tolerance lets a caster sunk slightly into the floor still find it: with its
        // bottom at 1, a top at 1.01 counts and one at 1.03 does not.
        const Bounds& b = item.worldBounds;
        if (!b.ContainsXZ(bottom) || b.max.y > bottom.y + kLift || b.max.y <= best) continue;
        if (item.transform->IsChildOf(carrier)) continue;
        best = b.max.y;
    }
    if (float ribbon = 0; RibbonBelow(bottom, bottom.y + kLift, carrier, ribbon) && ribbon > best) best = ribbon;
    float height = bottom.y - best;
    // A best still near -1e30 means nothing lies below. Writing !(maxDistance > 0) also turns NaN
    // away and keeps the later divisions from dividing by zero.
    if (best <= -1e29f || !(maxDistance > 0) || height > maxDistance || radius <= 0) return;
    // Fades and grows slightly as the caster rises.
    float fade = 1 - height / maxDistance;
    // At height 5 with maxDistance 10, fade is 0.5: opacity 0.45 becomes 0.225 and radius 0.6
    // becomes 0.69.
    shadows.push_back({{bottom.x, best + kLift, bottom.z},
                       radius * (1 + 0.3f * height / maxDistance),
                       std::clamp(opacity, 0.0f, 1.0f) * fade,
                       layer});
}

// Tests single triangles rather than bounds, so a sloping ribbon gives its height at p itself.
// height is written only when something is found.
bool RenderList::RibbonBelow(Vector3 p, float limit, const Transform& carrier, float& height) const {
    bool found = false;
    for (size_t r = 0; r < ribbonMeshes_.size(); ++r) {
        const MeshData& m = ribbonMeshes_[r];
        if (!m.bounds.ContainsXZ(p) || (ribbonOwners_[r] && ribbonOwners_[r]->IsChildOf(carrier))) continue;
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                          c = m.positions[m.indices[t + 2]];
            // Where p falls in the triangle seen from above, if it does.
            const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            // d is twice the signed area seen from above; near zero the triangle stands on edge
            // and has no single height at p.
            if (std::fabs(d) < 1e-9f) continue;
            // u and v are the weights of a and b, the rest belongs to c. The numerators and d
            // change sign together, so either winding works.
            const float u = ((b.z - c.z) * (p.x - c.x) + (c.x - b.x) * (p.z - c.z)) / d;
            const float v = ((c.z - a.z) * (p.x - c.x) + (a.x - c.x) * (p.z - c.z)) / d;
            if (u < 0 || v < 0 || u + v > 1) continue;
            const float y = u * a.y + v * b.y + (1 - u - v) * c.y;
            if (y > limit || (found && y <= height)) continue;
            height = y;
            found = true;
        }
    }
    return found;
}

}  // namespace eng
