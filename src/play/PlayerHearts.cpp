/*
 * Applies heart changes to the player and redraws the heart display after them. A change runs on a
 * HeartCount built from the player's fields and is written back only if it altered something. When
 * it reports exhaustion, control ends before the controller is told.
 */
#include "play/PlayerHearts.h"

#include <string>
#include <vector>

#include "core/GameControl.h"
#include "data/CharacterInfo.h"
#include "engine/core/Log.h"
#include "engine/math/Saturate.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "play/HeartCount.h"
#include "play/Player.h"
#include "ui/UIManager.h"

void PlayerHearts::Redraw(const Player& player) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ShowHearts(ui->HeartRoot.transform(), player.Hearts, player.ExtraHearts, player.MaxHearts, true);
}

void PlayerHearts::Refresh(Player& player) {
    if (const CharacterInfo* c = player.character()) {
        player.Hearts = c->Hearts;
        player.ExtraHearts = c->ExtraHearts;
    }
    // Without a character the current counts stay and the maximum becomes their clamped sum, so 3
    // hearts and 1 extra give 4.
    player.MaxHearts = eng::AddClamped(player.Hearts, player.ExtraHearts);
    Redraw(player);
}

void PlayerHearts::Change(Player& player, int n) {
    eng::Log::Info("加血：" + std::to_string(n));
    if (n == 0) return;
    if (n < 0) {
        player.AddScore(-10, true);
        if (player.gameObject().activeInHierarchy()) {
            // A second hurt during a blink restarts the 1.2 s, so two routines never switch the
            // same renderers against each other.
            player.StopRoutine("GetHurtEffect");
            player.StartRoutine(GetHurtEffect(player), "GetHurtEffect");
        }
    }
    HeartCount count{player.Hearts, player.ExtraHearts, player.MaxHearts};
    const HeartCount::Outcome out = count.Change(n);
    if (!out.changed) return;
    player.Hearts = count.hearts;
    player.ExtraHearts = count.extra;
    Redraw(player);
    if (out.exhausted) {
        player.HasControl = false;
        if (GameControl* gc = GameControl::Instance()) gc->OnLivesExhausted();
    }
}

eng::Routine PlayerHearts::GetHurtEffect(Player& player) {
    std::vector<eng::Ref<eng::MeshRenderer>> renderers;
    if (eng::Transform* model = player.transform().Find("Player"))
        for (eng::MeshRenderer* r : model->gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
            renderers.push_back(r);
    float t = 0;
    for (;;) {
        t += eng::Time::deltaTime();
        const bool shown = BlinkShows(t);
        for (auto& r : renderers)
            if (r) r->set_enabled(shown);
        // Checked after the renderers are set, so the last pass, at 1.2 s or later, leaves them
        // shown.
        if (t >= kBlinkSeconds) co_return;
        co_await eng::Wait::NextFrame();
    }
}
