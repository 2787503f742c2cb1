/*
 * Shows or hides a shadow object as ShadowsWanted decides and, if set to follow, copies the
 * player's position and rotation on each update.
 */
#include "play/SceneShadowControl.h"

#include "core/GameControl.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"

void SceneShadowControl::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    ShadowControl::Load(data, ctx);
    isFollowPlayer = eng::jsonread::Bool(data, "isFollowPlayer", isFollowPlayer);
}

void SceneShadowControl::Refresh() { gameObject().SetActive(ShadowsWanted()); }

void SceneShadowControl::Update() {
    const GameControl* gc = GameControl::Instance();
    const eng::GameObject* player = GameControl::curPlayerObject.get();
    // Outside the Playing state, or with no player, the shadow keeps its last pose.
    if (!isFollowPlayer || !player || !gc || gc->gameStatue != GameState::Playing) return;
    transform().set_rotation(player->transform().rotation());
    transform().set_position(player->transform().position());
}
