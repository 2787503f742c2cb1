/*
 * Copies the current player's place and rotation every frame, staying put while there is no
 * player.
 */
#include "play/FollowPlayer.h"

#include "core/GameControl.h"

void FollowPlayer::Update() {
    eng::GameObject* player = GameControl::curPlayerObject.get();
    if (!player) return;
    const eng::Vector3 p = player->transform().position();
    transform().SetPositionAndRotation({p.x, 0, p.z}, player->transform().rotation());
}
