#include "play/PlayerColorControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

void PlayerColorControl::ApplyColor() {
    for (PlayerColorControl* c : eng::GameObject::FindObjectsOfType<PlayerColorControl>(true))
        if (auto* mesh = c->GetComponent<eng::MeshRenderer>()) mesh->color = color;
}

void PlayerColorControl::SetColor(eng::Color c) {
    color = c;
    ApplyColor();
}
