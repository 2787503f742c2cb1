/*
 * Turns volume contacts and score-point hits into a pass or a failure of the current step. Each
 * handler asks CourseInPlay before it reports, which reads the game state shared with the course;
 * CompleteStep and FailStep change that state, so later contacts in the same attempt fall through.
 */
#include "scenes/practice/PracticeTriggers.h"

#include "core/GameControl.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "play/ScoreItem.h"
#include "scenes/practice/BabyScene.h"

namespace {

// The course, while one of its attempts is in play.
BabyScene* CourseInPlay() {
    const GameControl* gc = GameControl::Instance();
    if (!gc || gc->gameStatue != GameState::Playing) return nullptr;
    return BabyScene::Instance();
}

// Compares the object that owns the collider itself, so a collider on a child of the character
// does not match.
bool IsPlayer(const eng::Collider& other) { return GameControl::curPlayerObject == &other.gameObject(); }

}  // namespace

void PlayerHitComplete::OnTriggerEnter(eng::Collider& other) {
    if (BabyScene* course = CourseInPlay(); course && IsPlayer(other)) course->CompleteStep();
}

void PlayerHitFailure::OnTriggerEnter(eng::Collider& other) {
    if (BabyScene* course = CourseInPlay(); course && IsPlayer(other)) course->FailStep();
}

void ScorePointComplete::Awake() {
    ScoreItem* point = GetComponent<ScoreItem>();
    if (!point) return;
    point->isPlayAddScoreSound = false;
    eng::Ref<ScorePointComplete> self = this;
    // The point's callback may outlive this component, hence the Ref checked at each hit.
    point->OnHit = [self] {
        if (ScorePointComplete* c = self.get()) c->OnScoreItemHit();
    };
}

void ScorePointComplete::OnScoreItemHit() {
    const ScoreItem* point = GetComponent<ScoreItem>();
    // A hit of another kind is ignored and leaves the attempt open.
    if (!point || point->lastHitType != wanted_) return;
    if (BabyScene* course = CourseInPlay()) course->CompleteStep();
}

void BabySceneFailure::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponent(data, "hitSound", hitSound);
}

void BabySceneFailure::RemapRefs(const eng::RefRemap& m) { hitSound.Remap(m); }

void BabySceneFailure::PlayHitSound() {
    if (!hitSound) return;
    if (GameSound* s = GameSound::Instance()) s->PlaySound(hitSound.get(), true, 1);
}

void BabySceneFailure::OnTriggerEnter(eng::Collider& other) {
    // Checked before anything else, so a can that follows the character in after the failure makes
    // no second hit sound and keeps its tag and layer.
    BabyScene* course = CourseInPlay();
    if (!course) return;
    eng::GameObject& entering = other.gameObject();
    if (IsPlayer(other)) {
        if (Player* p = GameControl::curPlayer.get()) p->CanMove = false;
        if (eng::Transform* shadow = entering.transform().Find("HardShadowProjector"))
            shadow->gameObject().SetActive(false);
        PlayHitSound();
    } else if (GameControl::curCanObject == &entering) {
        PlayHitSound();
        // Other triggers and the kick no longer take it for the can.
        entering.set_layer(eng::Layers::NameToLayer("Default"));
        entering.set_tag("Untagged");
    } else {
        return;
    }
    course->FailStep();
}
