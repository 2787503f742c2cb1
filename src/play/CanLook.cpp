/*
 * Reads the data asset named by the key and recolours the can's first child mesh, whose present
 * colour stands when the asset gives none.
 */
#include "play/CanLook.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

void CanLook::Apply(eng::GameObject& can, const std::string& key) {
    if (key.empty()) return;
    eng::JsonPtr look = eng::World::Current().assets().LoadData(key);
    if (!look) return;
    if (auto* mesh = can.GetComponentInChildren<eng::MeshRenderer>(true))
        mesh->color = eng::jsonread::Colour(*look, "color", mesh->color);
}
