/*
 * Queues texts and plays them one by one on a single reused object. Show adds a text and restarts
 * the waiting routine, which asks for the object, waits until it exists and is idle, and then
 * calls ShowNext. The showing flag in the shared state is what holds the next tip back.
 */
#include "ui/TopTips.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/AnchorTweens.h"
#include "ui/UIManager.h"

namespace {
// Falls back to the size delta when the rect reports no positive height.
float HeightOf(const eng::RectTransform& rect) {
    float h = rect.rect().height;
    return h > 0 ? h : rect.sizeDelta().y;
}

}  // namespace

void TopTips::Show(std::string text) {
    pending_.push_back(std::move(text));
    // Restarting loses nothing, since the texts wait in pending_ and not in the routine, and it
    // leaves one routine serving the queue.
    ui_.StopRoutine("ShowTopTipsWaitInit");
    ui_.StartRoutine(ShowTopTipsWaitInit(), "ShowTopTipsWaitInit");
}

void TopTips::RequestObject() {
    // Made once; asked for again only if it was made and has been destroyed since.
    if (state_->object || state_->requested) return;
    state_->requested = true;
    std::weak_ptr<State> weak = state_;
    eng::Ref<eng::GameObject> root = ui_.TopTipUIRoot.get();
    eng::World::Current().assets().LoadTemplateAsync(
        "TopTipUI", [weak, root](eng::GameObject* tpl) {
            auto state = weak.lock();
            if (!state) return;
            // Cleared before the template is checked, so after a failed load the wait can ask
            // again.
            state->requested = false;
            if (!tpl) return;
            eng::GameObject* parent = root.get();
            eng::GameObject* made =
                eng::GameObject::Instantiate(*tpl, parent ? &parent->transform() : nullptr);
            made->SetActive(false);
            state->object = made;
        });
}

eng::Routine TopTips::ShowTopTipsWaitInit() {
    RequestObject();
    while (!pending_.empty()) {
        auto ready = eng::Wait::Until([this] {  // named: see Routine.h
            // Checked on each pass, because the object may be destroyed while a tip is waiting.
            if (!state_->object) RequestObject();
            return state_->object && !state_->showing;
        });
        co_await ready;
        ShowNext();
    }
}

// Needs a live object, no tip showing and a text in pending_; the loop and its wait establish all
// three just before the call.
void TopTips::ShowNext() {
    eng::GameObject* go = state_->object.get();
    state_->showing = true;
    go->SetActive(true);
    if (auto* text = go->GetComponentInChildren<eng::Text>()) text->set_text(pending_.front());
    pending_.pop_front();
    auto* rect = go->GetComponent<eng::RectTransform>();
    if (!rect) {
        // No tween will run to clear the flag, so it is cleared here; otherwise the queue would
        // stall.
        state_->showing = false;
        go->SetActive(false);
        return;
    }
    const float h = HeightOf(*rect);
    // With a height of 80 the tip starts at y 80, slides to 0, and the delayed second tween takes
    // it back to 80.
    rect->set_anchoredPosition({0, h});
    anchortween::Y(*rect, 0, 0.5f);
    // However the slide-out ends, the tip is hidden and the next one may come.
    std::weak_ptr<State> weak = state_;
    eng::Ref<eng::GameObject> object(go);
    anchortween::Y(*rect, h, 0.5f).SetDelay(2).OnKill([weak, object] {
        if (auto state = weak.lock()) {
            state->showing = false;
            if (eng::GameObject* g = object.get()) g->SetActive(false);
        }
    });
}
