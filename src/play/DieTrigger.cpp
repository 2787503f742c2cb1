/*
 * Tells what entered by comparing it with the current player and can objects, not by tag, and acts
 * only while the game is Playing. Each branch sets its flag before doing anything else, so a
 * repeated entry has no second effect. The player's branch returns early, and a can lost after the
 * player has won is ignored.
 */
#include "play/DieTrigger.h"

#include "core/GameControl.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "play/GameSound.h"
#include "play/Player.h"

void DieTrigger::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponent(data, "hitSound", hitSound);
}

void DieTrigger::PlayHitSound() {
    if (!hitSound) return;
    if (GameSound* s = GameSound::Instance()) s->PlaySound(hitSound.get(), true, 1);
}

void DieTrigger::Enter(eng::Collider& other) {
    GameControl* gc = GameControl::Instance();
    if (!gc || gc->gameStatue != GameState::Playing) return;
    eng::GameObject* entering = &other.gameObject();
    Player* player = GameControl::curPlayer.get();

    if (!isPlayerDead && GameControl::curPlayerObject == entering) {
        isPlayerDead = true;
        if (player) player->CanMove = false;
        if (eng::Transform* shadow = entering->transform().Find("HardShadowProjector"))
            shadow->gameObject().SetActive(false);
        PlayHitSound();
        gc->OnLevelFailed();
        return;
    }
    if (isCanLost) return;
    if (!(GameControl::curCanObject == entering) || (player && player->IsWin)) return;

    isCanLost = true;
    // Other zones and the kick no longer see it as the can.
    entering->set_layer(eng::Layers::NameToLayer("Default"));
    entering->set_tag("Untagged");
    eng::Transform* parent = entering->transform().parent();
    if (parent && parent->gameObject().name() == "ShadowItems") entering->transform().SetParent(nullptr, true);
    // Reported while curCanObject still names this can; the reference is cleared next, and the
    // object itself is destroyed after a delay, so it can be seen falling meanwhile.
    gc->OnCanMissed();
    GameControl::curCanObject = nullptr;
    eng::GameObject::Destroy(entering, 2);
    PlayHitSound();
}
