/*
 * Scales panels between 0 and 1 and keeps the running tween of each panel in a map keyed by object
 * id. Show and Hide first end what is running on the panel, then either set the final state at
 * once or hand over to Animate. The completion action runs in both cases, but not when a tween is
 * killed midway.
 */
#include "ui/PanelAnimator.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "ui/BlockHold.h"

namespace {
uint64_t KeyOf(const eng::GameObject& go) { return eng::RemapKey(go.Id()); }
}  // namespace

void PanelAnimator::Show(eng::GameObject* panel, bool animated, Action onShown, eng::Ease ease,
                         float seconds) {
    // Needed before the immediate path too: a hide still running would go on shrinking the panel
    // and then deactivate it.
    if (panel) StopRunning(*panel);
    if (!panel || !animated) {
        if (panel) {
            // At full size, also after an animated hide left it at scale 0.
            panel->transform().set_localScale(eng::Vector3::One());
            panel->SetActive(true);
        }
        if (onShown) onShown();
        return;
    }
    panel->transform().set_localScale(eng::Vector3::Zero());
    panel->SetActive(true);
    Animate(*panel, 1, false, std::move(onShown), ease, seconds);
}

void PanelAnimator::Hide(eng::GameObject* panel, bool animated, Action onHidden, eng::Ease ease,
                         float seconds) {
    if (panel) StopRunning(*panel);
    if (!panel || !animated) {
        if (panel) panel->SetActive(false);
        if (onHidden) onHidden();
        return;
    }
    Animate(*panel, 0, true, std::move(onHidden), ease, seconds);
}

void PanelAnimator::StopRunning(eng::GameObject& panel) {
    auto it = running_->find(KeyOf(panel));
    if (it == running_->end()) return;
    eng::Tween old = it->second;
    // Erased before the kill, so the tween's own OnKill finds no entry to remove.
    running_->erase(it);
    old.Kill();
}

void PanelAnimator::Animate(eng::GameObject& panel, float endScale, bool hideAtEnd, Action done,
                            eng::Ease ease, float seconds) {
    auto hold = BlockHold::Raise(ui_);
    eng::Ref<eng::GameObject> target(&panel);
    const uint64_t key = KeyOf(panel);
    eng::Tween tween = eng::Tweens::Scale(panel.transform(), endScale, seconds)
                           .SetEase(ease)
                           .SetUnscaled()
                           .OnComplete([target, hideAtEnd, hold, done = std::move(done)] {
                               // The panel is hidden and the block lifted before the action runs,
                               // so the action may open or close panels itself.
                               if (hideAtEnd)
                                   if (eng::GameObject* go = target.get()) go->SetActive(false);
                               hold->Release();
                               if (done) done();
                           });
    tween.OnKill([running = std::weak_ptr<Running>(running_), key, tween, hold] {
        hold->Release();
        auto map = running.lock();
        if (!map) return;
        auto it = map->find(key);
        // Compared with the tween itself, so a late kill of an old tween cannot remove the entry
        // of a newer one.
        if (it != map->end() && it->second == tween) map->erase(it);
    });
    (*running_)[key] = tween;
}
