/*
 * Shows two kinds of text. The banner is instantiated from a template loaded asynchronously and
 * lives as long as its tween sequence. The score and oil texts come from pools through SpawnAt and
 * are handed to DespawnAfter with a fixed lifetime, so a caller must stop when SpawnAt returns
 * null.
 */
#include "ui/FloatTexts.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/NamedPoolSet.h"
#include "play/PoolObjectControl.h"
#include "ui/AnchorTweens.h"
#include "ui/UIManager.h"

namespace {
// A pooled text placed at root's position; any tween left from its last use is
// ended. None while the root's screen is hidden: the text would never leave.
eng::GameObject* SpawnAt(UIManager& ui, const char* pool, eng::Transform* root) {
    TemplatePool* p = ui.pools().GetPool(pool);
    if (!p || !root || !root->gameObject().activeInHierarchy()) return nullptr;
    eng::GameObject* go = p->Spawn(root->position(), root->rotation());
    if (go) eng::Tweens::KillTweensOf(go);
    return go;
}

void DespawnAfter(eng::GameObject& go, float seconds) {
    // The object's own control does the timing; on an object without one this does nothing.
    if (auto* control = go.GetComponent<PoolObjectControl>()) control->DespawnAfter(seconds);
}
}  // namespace

void FloatTexts::ShowMissCanText() {
    // The callback captures this Ref rather than the class itself, since the load may finish after
    // the interface has been destroyed.
    eng::Ref<eng::GameObject> root = ui_.FloatTextRoot.gameObject();
    eng::World::Current().assets().LoadTemplateAsync(
        "UI/MissCanText", [root](eng::GameObject* tpl) {
            eng::GameObject* parent = root.get();
            if (!tpl || !parent) return;  // nowhere to show it any more
            eng::GameObject* banner = eng::GameObject::Instantiate(*tpl, &parent->transform());
            auto* rect = banner->GetComponent<eng::RectTransform>();
            if (!rect) {
                eng::GameObject::Destroy(banner);
                return;
            }
            // On a display 1080 wide the banner slides from 1380 to 0 in 0.5 s, rests 2 s and
            // leaves to -1380 in 0.5 s, 3 s in all.
            const float w = static_cast<float>(eng::Platform::display().width()) + 300;
            rect->set_anchoredPosition({w, 0});
            // The sequence may end because the banner itself was destroyed, for instance with its
            // parent; the Ref then reads as none and nothing is destroyed twice.
            eng::Ref<eng::GameObject> made(banner);
            eng::Tweens::NewSequence()
                .Append(anchortween::X(*rect, 0, 0.5f).SetEase(eng::Ease::OutQuad))
                .AppendInterval(2)
                .Append(anchortween::X(*rect, -w, 0.5f).SetEase(eng::Ease::InQuad))
                .SetUnscaled()
                .SetTarget(banner)
                .OnKill([made] {
                    if (eng::GameObject* go = made.get()) eng::GameObject::Destroy(go);
                });
        });
}

void FloatTexts::ShowAddScore(int points) {
    // Only a gain needs its sign added, as to_string writes the minus itself: 5 gives "+5", -3
    // gives "-3" and 0 gives "0".
    const std::string text = points > 0 ? "+" + std::to_string(points) : std::to_string(points);
    eng::GameObject* go = SpawnAt(ui_, "AddScore", ui_.AddScoreTextRoot.get());
    if (!go) return;
    // Scheduled before the text is looked up, so an object without a Text component gets its
    // despawn call too.
    DespawnAfter(*go, 0.75f);
    if (auto* t = go->GetComponentInChildren<eng::Text>()) t->set_text(text);
}

void FloatTexts::ShowOilAddText() {
    eng::GameObject* go = SpawnAt(ui_, "OilAddText", ui_.OilFloatTextRoot.get());
    if (!go) return;
    eng::Transform& t = go->transform();
    // The lift must come before the tween is created, so that the rise begins from the raised
    // height.
    t.set_localPosition(t.localPosition() + eng::Vector3::Up() * 100);
    eng::Tweens::LocalMoveY(t, 300, 1).SetEase(eng::Ease::OutQuad);
    // Matches the tween's length of 1, so the text goes as its rise ends.
    DespawnAfter(*go, 1);
}
