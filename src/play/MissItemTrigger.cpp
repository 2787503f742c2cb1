/*
 * Reports only the current can, so other objects pass unnoticed, and stays silent once the player
 * has won.
 */
#include "play/MissItemTrigger.h"

#include "core/GameControl.h"
#include "engine/physics/Collider.h"
#include "play/Player.h"

void MissItemTrigger::OnTriggerEnter(eng::Collider& other) {
    if (!(GameControl::curCanObject == &other.gameObject())) return;
    Player* player = GameControl::curPlayer.get();
    if (player && player->IsWin) return;
    if (GameControl* gc = GameControl::Instance()) gc->OnCanMissed();
}
