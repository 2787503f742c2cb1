/*
 * Turns a click on a carried-item slot into an effect on the character or the can, then takes the
 * piece, starts the cooldown, saves the list and animates the slot. OnSelfItemBtnClick makes all
 * the checks, and UseItemInLevel picks the effect by id. Bomb and trap share CanInReach and work
 * on the can's rigidbody; water and pills work on the current character's mood. The player and the
 * can are read from GameControl's static references at each use.
 */
#include "economy/LevelItemUse.h"

#include <algorithm>
#include <string>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "data/WantInfo.h"
#include "economy/Backpack.h"
#include "economy/LevelItemButtons.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "machine/CharacterMood.h"
#include "play/CanItem.h"
#include "play/Effects.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "play/PlayComponents.h"
#include "play/PoolObjectControl.h"
#include "play/SceneObjectPoolManager.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

using eng::Log;
using eng::Vector3;

namespace {

void Play(GameSound::Source GameSound::*field) {
    if (GameSound* s = GameSound::Instance()) s->PlaySound((s->*field).get(), true, 1);
}

CharacterInfo* Character() { return GameData::Get().CurrentCharacter(); }
Mood CurrentMood() {
    const CharacterInfo* c = Character();
    return c ? static_cast<Mood>(c->Mood) : Mood::Normal;
}

void ForgetWant() {
    GameData::Get().Want = WantInfo::EmptyWant();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveWant();
}

}  // namespace

// No ground gives 0.5, ground at 0.8 gives 0.5, at 0.3 gives 0.3, and at 0.1 gives 0.2, so the
// result lies between 0.2 and 0.5.
float LevelItemUse::TrapDrop(std::optional<float> groundDistance) {
    if (!groundDistance || *groundDistance > 0.5f) return 0.5f;
    return std::max(*groundDistance, 0.2f);
}

// The slot range is tested before the entry and its cooldown are read, because both arrays are
// indexed with it unchecked. Any failed test leaves the list and the cooldown untouched.
void LevelItemUse::OnSelfItemBtnClick(int slot) {
    const Player* player = GameControl::curPlayer.get();
    if (gc_.IsPaused || !player || !player->HasControl || !player->CanMove) return;
    auto& carried = GameData::Get().SelfItems;
    LevelItemButtons& buttons = gc_.itemButtons();
    // The row has one cooldown per slot; a slot beyond them is not served.
    if (slot < 0 || slot >= LevelItemButtons::kSlots || slot >= static_cast<int>(carried.size())) return;
    if (carried[static_cast<size_t>(slot)].NoLevelUse != 0 || buttons.itemCooldowns[static_cast<size_t>(slot)] != 0) return;

    const ItemRecord item = carried[static_cast<size_t>(slot)];  // the use changes the list under the entry
    const int remaining = UseItemInLevel(item);
    // A result of 0 means the entry is used up, so no cooldown is started for it. An unlimited
    // entry returns -1 and does lock the slot.
    if (remaining != 0) buttons.itemCooldowns[static_cast<size_t>(slot)] = buttons.itemCooldownTime;
    gc_.backpack().CleanEmptyEntries();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveSelfItems();

    UIManager* ui = UIManager::Instance();
    eng::Transform* root = ui ? ui->SelfItemBtnRoot.get() : nullptr;
    eng::Transform* slotT = root ? root->Find(std::to_string(slot)) : nullptr;
    eng::GameObject* image = slotT ? uichild::Find(&slotT->gameObject(), "ItemImage") : nullptr;
    if (!image || !image->activeInHierarchy()) return;
    // The tween runs on unscaled time, so slowed game time does not stretch it. The row is
    // refreshed when the tween ends, and the callback asks for GameControl again instead of
    // holding a pointer to this object.
    eng::Tweens::PunchScale(image->transform(), {-0.3f, -0.3f, -0.3f}, 0.3f, 1, 1).SetUnscaled().OnKill([] {
        if (GameControl* gc = GameControl::Instance()) gc->itemButtons().RefreshCarriedItemButtons();
    });
}

// Ids without a case do nothing here, yet a piece is still taken from the carried list.
int LevelItemUse::UseItemInLevel(const ItemRecord& item) {
    Log::Info("使用物品: " + item.Name);
    switch (item.Id) {
        case 2000101: DrinkHotWater(); break;
        case 2000102: Bomb(); break;
        case 2000103: Trap(); break;
        case 2000401:
        case 2000402: Pill(item.Id); break;
        default: break;
    }
    // Consumed whether or not it had an effect; an unlimited entry stays as it is.
    return gc_.backpack().RemoveFromCarried(item, 1, false);
}

void LevelItemUse::DrinkHotWater() {
    Play(&GameSound::drinkWaterSound);
    const Mood mood = CurrentMood();
    // This test also protects the dereference below: without a character CurrentMood answers
    // Normal, and the method returns here.
    if (mood != Mood::Ill && mood != Mood::Depressive && mood != Mood::Schizophrenia) return;
    // The mood's time is left as it was: hot water only calms.
    Character()->Mood = static_cast<int>(Mood::Normal);
    gc_.ShowPlayMood(Mood::Normal);
    ForgetWant();
}

// Each pill cures one mood only, and a pill that does not match makes no sound. Only the pill for
// Depressive also clears the want.
void LevelItemUse::Pill(int id) {
    const Mood cures = id == 2000401 ? Mood::Depressive : Mood::Schizophrenia;
    if (CurrentMood() != cures) return;
    Play(&GameSound::pillSound);
    gc_.SetMood(Mood::Normal);
    gc_.ShowPlayMood(Mood::Normal);
    if (id == 2000401) ForgetWant();
}

// A non-null result also promises that the player object exists, which Bomb relies on when it
// takes the player's transform. A distance of exactly 20 is already out of reach.
eng::GameObject* LevelItemUse::CanInReach() const {
    eng::GameObject* can = GameControl::curCanObject.get();
    eng::GameObject* player = GameControl::curPlayerObject.get();
    if (!can || !can->activeInHierarchy() || !player) return nullptr;
    if (Vector3::Distance(can->transform().position(), player->transform().position()) >= kReach) return nullptr;
    return can;
}

void LevelItemUse::Bomb() {
    Play(&GameSound::bombSound);
    eng::GameObject* can = CanInReach();
    CanItem* canItem = can ? can->GetComponent<CanItem>() : nullptr;
    eng::Rigidbody* body = canItem ? canItem->body.get() : nullptr;
    if (!body) return;
    // A can held by a trap is kinematic and would not be moved by a velocity, so it is released
    // first.
    body->set_isKinematic(false);
    eng::Transform& player = GameControl::curPlayerObject->transform();
    const Vector3 canPos = can->transform().position();
    // The height is dropped before normalising, so the sideways speed is 10 whatever the slope of
    // moveForward.
    Vector3 direction = Vector3{canItem->moveForward.x, 0, canItem->moveForward.z}.Normalized() * 10;
    // A negative dot product means the can is behind the player's facing, and then the push is
    // turned round.
    if (Vector3::Dot(player.forward(), canPos - player.position()) < 0) direction = -direction;
    canItem->ResetUpright();
    body->set_velocity({direction.x, 10, direction.z});
    Log::Info("爆炸");
    // The distance uses the can's position from before the blast. At 1.4 a heart is lost, at 1.5
    // it is not.
    if (BombHurtsPlayer(Vector3::Distance(player.position(), canPos)))
        if (Player* p = GameControl::curPlayer.get()) p->ChangeHearts(-1);
    Effects::Play("Effect/BombEffect", canPos, eng::Quaternion::Identity(), 2);
}

void LevelItemUse::Trap() {
    Play(&GameSound::trapSound);
    eng::GameObject* can = CanInReach();

    CanItem* canItem = can ? can->GetComponent<CanItem>() : nullptr;
    eng::Rigidbody* body = canItem ? canItem->body.get() : nullptr;
    if (!body) return;
    // Kinematic mode is what holds the can, and clearing both velocities removes the motion it
    // had. This happens before the trap object is spawned, so the can is held even if no pool can
    // supply one.
    body->set_isKinematic(true);
    body->set_velocity(Vector3::Zero());
    body->set_angularVelocity(Vector3::Zero());
    canItem->ResetUpright();
    // The former trap is taken away before the new one is set. A pooled trap goes back through its
    // pool control; one without that component is only deactivated.
    if (eng::GameObject* old = activeTrap.get()) {
        if (auto* pooled = old->GetComponent<PoolObjectControl>()) pooled->DespawnNow();
        else old->SetActive(false);
    }
    activeTrap = {};

    const int ground = eng::Layers::Mask(PlayLayers::kGround) | eng::Layers::Mask(PlayLayers::kPlatform);
    // The ray reaches 2 units down, but ground deeper than 0.5 gives the same drop as no ground at
    // all. Triggers are ignored, so only solid ground or platform colliders count.
    const auto hit = eng::Physics::Raycast(body->position(), Vector3::Down(), kTrapRay, ground, eng::QueryTriggers::Ignore);
    const float drop = TrapDrop(hit ? std::optional<float>(hit->distance) : std::nullopt);
    const Vector3 at = can->transform().position() - Vector3{0, drop, 0};
    SceneObjectPoolManager* pools = SceneObjectPoolManager::Instance();
    eng::GameObject* trap = pools ? pools->Spawn("TrapItem", at) : nullptr;
    if (trap) {
        activeTrap = trap;
        trap->transform().set_rotation(eng::Quaternion::LookRotation(canItem->moveForward));
        // A pooled trap may have played its animation before, so each child animator is started
        // again from time 0.
        for (eng::Transform* child : trap->transform().children())
            if (auto* animator = child->gameObject().GetComponent<eng::Animator>()) animator->Play("Start", 0, 0);
    }
    Log::Info("固定");
    Effects::Play("Effect/TrapEffect", at + Vector3::Up(), eng::Quaternion::Identity(), 3);
}
