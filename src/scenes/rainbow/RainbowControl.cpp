/*
 * Turns the pickup's model towards the main camera and, when its trigger event fires, plays a
 * sound and shrinks the model away.
 */
#include "scenes/rainbow/RainbowControl.h"

#include "engine/anim/LookAtConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "play/GameSound.h"

void RainbowControl::Awake() {
    if (auto* look = gameObject().GetComponentInChildren<eng::LookAtConstraint>(true)) {
        // The main camera takes the place of the first authored source; further sources stay.
        if (!look->sources.empty()) look->sources.erase(look->sources.begin());
        if (eng::Camera* camera = eng::Camera::main())
            look->sources.push_back({&camera->gameObject(), 1});
        look->constraintActive = true;
    }
    eng::Ref<RainbowControl> self = this;
    OnTargetEnterEvent.AddListener([self] {
        if (RainbowControl* r = self.get()) r->OnRainbowReached();
    });
}

void RainbowControl::OnRainbowReached() {
    eng::Transform* model = transform().Find("Modle");
    // Played before the model is checked, so the pickup sounds even without one.
    if (GameSound* s = GameSound::Instance()) s->PlaySound(s->rainbowSound.get(), true, 1);
    if (!model) {
        eng::Log::Error("Modle is null");
        return;
    }
    // The model may be destroyed during the 0.5 s tween, so the completion looks it up through a
    // Ref.
    eng::Ref<eng::GameObject> shown = &model->gameObject();
    eng::Tweens::Scale(*model, 0, 0.5f).SetEase(eng::Ease::InBack).OnComplete([shown] {
        if (eng::GameObject* g = shown.get()) g->SetActive(false);
    });
}
