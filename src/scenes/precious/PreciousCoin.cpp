/*
 * Carries a coin from the tap back to its pool: Tap pays at once, the shrink runs, DespawnNow
 * follows, and the OnDespawn hook set in OnEnable frees the place.
 */
#include "scenes/precious/PreciousCoin.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "play/PoolObjectControl.h"
#include "scenes/precious/PreciousSceneManager.h"

eng::Transform* PreciousCoin::visible() const {
    eng::Transform& t = gameObject().transform();
    return t.childCount() > 0 ? t.GetChild(0) : nullptr;
}

void PreciousCoin::Awake() {
    control_ = GetComponent<PoolObjectControl>();
    if (eng::Transform* v = visible()) scale_ = v->localScale();
}

void PreciousCoin::OnEnable() {
    collected = false;
    // Tap shrinks the visible part to 0, so a reused coin needs the size noted in Awake back.
    if (eng::Transform* v = visible()) v->set_localScale(scale_);
    if (!control_) control_ = GetComponent<PoolObjectControl>();
    eng::Ref<PreciousCoin> self = this;
    if (PoolObjectControl* c = control_.get()) c->OnDespawn = [self] {
        PreciousSceneManager* m = PreciousSceneManager::Instance();
        if (PreciousCoin* coin = self.get(); coin && m) m->FreePosition(&coin->gameObject());
    };
}

void PreciousCoin::OnPointer(eng::PointerEvent&) { Tap(); }

void PreciousCoin::Tap() {
    PreciousSceneManager* m = PreciousSceneManager::Instance();
    if (!m || !m->isGaming || collected) return;
    // Set before the shrink starts, so further taps during its 0.5 s pay nothing.
    collected = true;
    m->AddCoins(coinValue);
    eng::Ref<PreciousCoin> self = this;
    // By the time the shrink ends the coin may be gone, so it is looked up again.
    auto despawn = [self] {
        PreciousCoin* coin = self.get();
        if (!coin) return;
        if (PoolObjectControl* c = coin->control_.get()) c->DespawnNow();
    };
    if (eng::Transform* v = visible()) {
        eng::Tweens::Scale(*v, 0.0f, 0.5f).OnComplete(despawn);
    } else {
        despawn();
    }
}
