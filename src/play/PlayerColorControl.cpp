/*
 * Keeps the colour only in GameData: setting it stores it first and then repaints, since the
 * repaint reads the stored value back. Models without a mesh renderer are skipped.
 */
#include "play/PlayerColorControl.h"

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

eng::Color PlayerColorControl::color() { return GameData::Get().PlayerColor; }

void PlayerColorControl::ApplyColor() {
    const eng::Color c = color();
    for (PlayerColorControl* p : eng::GameObject::FindObjectsOfType<PlayerColorControl>(true))
        if (auto* mesh = p->GetComponent<eng::MeshRenderer>()) mesh->color = c;
}

void PlayerColorControl::SetColor(eng::Color c) {
    GameData::Get().PlayerColor = c;
    ApplyColor();
}
