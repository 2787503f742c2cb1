/*
 * Start measures the gaps of the strip once and sets ready_, without which Update does nothing.
 * Each frame Update shifts all rectangles by one common distance, then lets LeftmostGone choose at
 * most one for Wrap to carry to the right end. Neighbours are found by list index, so targetList
 * must be in strip order.
 */
#include "ui/BackgroundCloudUI.h"

#include <string>

#include "core/GameControl.h"
#include "engine/assets/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "play/Player.h"

// Returned by reference, so the hook is installed by assigning to the result.
std::function<std::optional<float>()>& BackgroundCloudUI::WhaleSpeed() {
    static std::function<std::optional<float>()> speed;
    return speed;
}

void BackgroundCloudUI::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponents(data, "targetList", targetList);
    ctx.BindComponent(data, "firstAdd", firstAdd);
    eng::FieldRead read(data, ctx, "BackgroundCloudUI");
    read.Floats("offset", offset);
    read.Float("moveSpeed", moveSpeed);
}

void BackgroundCloudUI::RemapRefs(const eng::RefRemap& remap) {
    for (auto& r : targetList) r.Remap(remap);
    firstAdd.Remap(remap);
}

void BackgroundCloudUI::Start() {
    const std::string me = gameObject().name();
    // Missing entries are squeezed out first, so that index k - 1 is a real neighbour when the
    // gaps are measured and used.
    std::vector<eng::Ref<eng::RectTransform>> present;
    for (size_t i = 0; i < targetList.size(); ++i) {
        if (targetList[i]) {
            present.push_back(targetList[i]);
        } else {
            eng::Log::Error(me + " targetList[" + std::to_string(i) + "] is null");
        }
    }
    targetList = std::move(present);
    const size_t n = targetList.size();
    // Only the number of loaded gaps matters here; the first n values are overwritten by the
    // measurements below.
    if (n == 0 || offset.size() < n || !firstAdd) {
        eng::Log::Error(
            me +
            ": the cloud strip needs rectangles, a gap for each and firstAdd; it stands still");
        return;
    }
    // Rectangles at x 0, 800 and 1700 with firstAdd at 2500 give offset[1] = 800, offset[2] = 900
    // and offset[0] = 800, the last being the gap from the final rectangle round to the first.
    for (size_t i = 1; i < n; ++i)
        offset[i] = targetList[i]->anchoredPosition().x - targetList[i - 1]->anchoredPosition().x;
    offset[0] = firstAdd->anchoredPosition().x - targetList[n - 1]->anchoredPosition().x;
    firstAdd->gameObject().SetActive(false);
    // Set last, so the early return above leaves the strip still for good.
    ready_ = true;
}

std::optional<float> BackgroundCloudUI::Factor() const {
    GameControl* gc = GameControl::Instance();
    if (!gc || gc->gameStatue != GameState::Playing) return std::nullopt;
    // A player that can move and has control goes before the whale; the whale is asked only when
    // there is no such player.
    if (Player* p = GameControl::curPlayer.get(); p && p->CanMove && p->HasControl)
        return p->origMoveSpeed;
    if (auto& whale = WhaleSpeed())
        if (std::optional<float> speed = whale()) return *speed * 0.5f;
    return std::nullopt;
}

int BackgroundCloudUI::LeftmostGone() const {
    int found = -1;
    float left = 0;
    for (size_t i = 0; i < targetList.size(); ++i) {
        const eng::RectTransform* r = targetList[i].get();
        if (!r) continue;
        const float x = r->anchoredPosition().x;
        // x is taken as the left edge and 0 as the screen's: a rectangle 800 wide counts as gone
        // at -800 but not at -799. Among several gone, the smallest x wins.
        if (x + r->rect().width <= 0 && (found < 0 || x < left)) {
            found = static_cast<int>(i);
            left = x;
        }
    }
    return found;
}

void BackgroundCloudUI::Wrap(int k) {
    const size_t n = targetList.size();
    eng::RectTransform* moved = targetList[static_cast<size_t>(k)].get();
    eng::RectTransform* behind = targetList[k == 0 ? n - 1 : static_cast<size_t>(k) - 1].get();
    if (!moved || !behind) return;
    // Placed from the neighbour's present position, so the overshoot of a long frame leaves no
    // error in the gap: with the last rectangle at 790 and a gap of 800, the first lands at 1590.
    moved->set_anchoredPosition({behind->anchoredPosition().x + offset[static_cast<size_t>(k)],
                                 moved->anchoredPosition().y});
}

void BackgroundCloudUI::Update() {
    if (!ready_) return;
    if (std::optional<float> factor = Factor()) {
        const float dx = eng::Time::deltaTime() * moveSpeed * *factor;
        for (auto& ref : targetList)
            if (eng::RectTransform* r = ref.get()) {
                eng::Vector2 p = r->anchoredPosition();
                r->set_anchoredPosition({p.x - dx, p.y});
            }
    }
    // Runs even when there is no speed factor, so rectangles left over from a long frame are still
    // brought back, one per frame.
    if (int k = LeftmostGone(); k >= 0) Wrap(k);
}
