#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace eng {

namespace {
constexpr size_t kNone = static_cast<size_t>(-1);
constexpr float kLift = 0.02f;  // keeps the blob off the surface it lies on
}  // namespace

void RenderList::Gather(MeshLibrary& meshes, const std::filesystem::path& assetRoot) {
    cameras = Camera::AllByDepth();
    targets.clear();
    for (Camera* c : cameras)
        if (!c->targetTexture.empty())
            targets.push_back({c, c->targetTexture.name, c->targetTexture.width, c->targetTexture.height});
    std::erase_if(cameras, [](const Camera* c) { return !c->targetTexture.empty(); });
    items.clear();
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

    struct Caster {
        size_t item;
    };
    std::vector<Caster> casters;
    std::vector<const BlobShadow*> blobs;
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
                    if (r->castShadows) casters.push_back({items.size()});
                    items.push_back(item);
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

    if (!settings.shadows) return;
    for (const Caster& c : casters) {
        const Bounds& b = items[c.item].worldBounds;
        Vector3 s = b.size();
        // A little wider than the footprint, so that it shows around a caster that rests on the
        // floor.
        PlaceShadow({b.center().x, b.min.y, b.center().z}, std::max(s.x, s.z) * 0.6f, 0.45f, 10,
                    items[c.item].layer, c.item);
    }
    for (const BlobShadow* b : blobs)
        PlaceShadow(b->transform().position(), b->radius, b->opacity, b->maxDistance,
                    b->gameObject().layer(), kNone);
}

void RenderList::PlaceShadow(Vector3 bottom, float radius, float opacity, float maxDistance,
                             int layer, size_t self) {
    // The highest top surface under the caster's footprint centre, not above its bottom.
    float best = -1e30f;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == self) continue;
        const Bounds& b = items[i].worldBounds;
        if (!b.ContainsXZ(bottom) || b.max.y > bottom.y + kLift) continue;
        best = std::max(best, b.max.y);
    }
    float height = bottom.y - best;
    if (best <= -1e29f || !(maxDistance > 0) || height > maxDistance || radius <= 0) return;
    // Fades and grows slightly as the caster rises.
    float fade = 1 - height / maxDistance;
    shadows.push_back({{bottom.x, best + kLift, bottom.z},
                       radius * (1 + 0.3f * height / maxDistance),
                       std::clamp(opacity, 0.0f, 1.0f) * fade,
                       layer});
}

}  // namespace eng
