/*
 * Runs the shuffle as a chain of callbacks. After the start tap DoRandomRotate starts one turn,
 * whose completion swaps the two cards in the records and calls DoRandomRotate again, until
 * RotateCount has run down and the buttons are enabled. A pick then leads through OnOptionPicked
 * to a second tap and the action given to BindOption. Choose and slots_ record the same order and
 * have to change together.
 */
#include "scenes/floatcity/ChooseGameControl.h"

#include <cmath>

#include "engine/assets/FieldRead.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "ui/UIManager.h"

namespace {

eng::Button* ButtonOf(eng::GameObject* card) { return card ? card->GetComponent<eng::Button>() : nullptr; }
eng::Text* TextOf(eng::GameObject* card) { return card ? card->GetComponentInChildren<eng::Text>(true) : nullptr; }

eng::Tween FadeText(eng::Text* text, float alpha, float seconds) {
    if (!text) return {};
    eng::Ref<eng::Text> ref = text;
    return eng::Tweens::Alpha(
        text, [ref] { return ref ? ref.get()->color() : eng::Color{}; },
        [ref](eng::Color c) {
            if (eng::Text* t = ref.get()) t->set_color(c);
        },
        alpha, seconds);
}

// Tests for a held pointer, not for a new press, so a finger that is already down when the wait
// begins counts as the tap.
bool PointerHeld() { return eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0; }

}  // namespace

void ChooseGameControl::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    for (auto [key, ref] : {std::pair{"A", &A}, {"B", &B}, {"C", &C}, {"Root1", &Root1}, {"Root2", &Root2}})
        ctx.BindObject(data, key, *ref);
    ctx.BindComponent(data, "ChooseTip", ChooseTip);
    eng::FieldRead read(data, ctx, "ChooseGameControl");
    read.Int("RotateCount", RotateCount);
    read.Seconds("rotateTime", rotateTime);
    read.Seconds("delayTime", delayTime);
}

void ChooseGameControl::Awake() {
    // A draw set before Awake is kept.
    if (!draw) draw = [](int min, int max) { return eng::Random::Range(min, max); };
    for (auto [name, ref] : {std::pair{"A", &A}, {"B", &B}, {"C", &C}, {"Root1", &Root1}, {"Root2", &Root2}})
        if (!*ref) eng::Log::Error(std::string(name) + " is null");
    // No card can be clicked during the shuffle.
    SetButtonsEnabled(false);
}

// The callbacks of the turn and of the invoked step hold a plain this, so neither may outlive the
// chooser.
void ChooseGameControl::OnDestroy() {
    turn_.Kill();
    CancelInvoke();
}

void ChooseGameControl::SetButtonsEnabled(bool on) {
    for (eng::GameObject* card : cards())
        if (eng::Button* b = ButtonOf(card)) b->set_enabled(on);
}

void ChooseGameControl::SetTip(const std::string& text) {
    if (eng::Text* t = ChooseTip.get()) t->set_text(text);
}

void ChooseGameControl::StartChooser(float delay) { StartRoutine(WaitStartTap(delay), "WaitStartTap"); }

eng::Routine ChooseGameControl::WaitStartTap(float delay) {
    SetTip("");
    co_await eng::Wait::Seconds(1);
    SetTip("点击屏幕开始");
    co_await eng::Wait::Until(PointerHeld);
    SetTip("");
    Invoke("DoRandomRotate", delay, [this] { DoRandomRotate(); });
    // The fade runs beside the delay and does not hold up the shuffle. With a delay of 1 second, a
    // label that began at alpha 1 is still at about 0.56 when the step runs, as (1 / 1.5) squared
    // of the fade is done.
    for (eng::GameObject* card : cards()) FadeText(TextOf(card), 0, 1.5f).SetEase(eng::Ease::InQuad);
}

void ChooseGameControl::DoRandomRotate() {
    // An empty Choose means a new shuffle: both records go back to the order A, B, C, and the mark
    // of an earlier pick is hidden.
    if (Choose.empty()) {
        SetTip("");
        Choose = {{0, A}, {1, B}, {2, C}};
        slots_ = {};
        for (eng::GameObject* card : cards())
            if (card && card->transform().childCount() > 0) card->transform().GetChild(0)->gameObject().SetActive(false);
    }
    // RotateCount itself is counted down, so a further shuffle needs it set again. Emptying Choose
    // makes the next call start afresh.
    if (RotateCount < 1) {
        SetButtonsEnabled(true);
        Choose.clear();
        SetTip("请选择：");
        return;
    }
    // The upper bound is excluded, so the draw is 1 or 2.
    const ChooserSlots::Pivot side = ChooserSlots::PivotFor(draw(1, 3));
    Turn(side == ChooserSlots::Pivot::Left ? Root1.get() : Root2.get(), side);
    --RotateCount;
}

void ChooseGameControl::Turn(eng::GameObject* pivot, ChooserSlots::Pivot side) {
    const int first = side == ChooserSlots::Pivot::Left ? 0 : 1;
    if (!pivot) {
        // Without the pivot the places still change, at once.
        FinishSwap(side, nullptr);
        return;
    }
    for (int place : {first, first + 1})
        if (eng::GameObject* card = Choose[place].get()) card->transform().SetParent(&pivot->transform(), true);
    // A pivot keeps the angle of its last turn, so its turns alternate between 180 and 0; with a
    // fixed target the second one would not move the cards.
    const bool upright = std::fabs(pivot->transform().localEulerAngles().z) < 1;
    const eng::Vector3 target = upright ? eng::Vector3{0, 0, 180} : eng::Vector3{0, 0, 0};
    eng::Ref<eng::GameObject> pivotRef = pivot;
    turn_ = eng::Tweens::LocalRotate(pivot->transform(), target, rotateTime)
                .SetDelay(delayTime)
                .OnComplete([this, side, pivotRef] {
                    if (!pivotRef) return;
                    side == ChooserSlots::Pivot::Left ? FinishSwapLeft() : FinishSwapRight();
                });
}

void ChooseGameControl::FinishSwapLeft() { FinishSwap(ChooserSlots::Pivot::Left, Root1.get()); }
void ChooseGameControl::FinishSwapRight() { FinishSwap(ChooserSlots::Pivot::Right, Root2.get()); }

// From A, B, C a right swap gives A, C, B, and a left swap after it gives C, A, B.
void ChooseGameControl::FinishSwap(ChooserSlots::Pivot side, eng::GameObject* pivot) {
    const int first = side == ChooserSlots::Pivot::Left ? 0 : 1;
    movingCard = Choose[first];
    Choose[first] = Choose[first + 1];
    Choose[first + 1] = movingCard;
    slots_.Swap(side);
    eng::Transform* home = pivot ? pivot->transform().parent() : nullptr;
    for (int place : {first, first + 1}) {
        eng::GameObject* card = Choose[place].get();
        if (!card) continue;
        if (home) card->transform().SetParent(home, true);
        // The half-turn leaves the cards upside down; this sets them upright at their new places.
        card->transform().set_localRotation(eng::Quaternion::Identity());
    }
    DoRandomRotate();
}

void ChooseGameControl::BindOption(eng::Button* button, std::function<void()> action) {
    if (!button) return;
    eng::Ref<ChooseGameControl> self = this;
    eng::Ref<eng::Button> picked = button;
    UIManager::BindButton(button, [self, picked, action] {
        if (ChooseGameControl* c = self.get()) c->OnOptionPicked(picked.get(), action);
    });
}

void ChooseGameControl::OnOptionPicked(eng::Button* button, std::function<void()> action) {
    if (!button) return;
    eng::GameObject& card = button->gameObject();
    if (card.transform().childCount() > 0) card.transform().GetChild(0)->gameObject().SetActive(true);
    FadeText(TextOf(&card), 1, 0.2f);
    // The picked card is in this loop too, which is why it is made interactable again below.
    for (eng::GameObject* c : cards())
        if (eng::Button* b = ButtonOf(c)) b->set_interactable(false);
    // Drawn normally again, but it takes no further clicks.
    button->set_interactable(true);
    button->set_enabled(false);
    StartRoutine(WaitContinueTap(std::move(action)), "WaitContinueTap");
}

// The action is taken by value and so lives through both waits. The one-second wait keeps the
// click that picked the card from counting as the continue tap, unless the pointer is still held
// after it.
eng::Routine ChooseGameControl::WaitContinueTap(std::function<void()> action) {
    SetTip("");
    co_await eng::Wait::Seconds(1);
    SetTip("点击屏幕继续");
    co_await eng::Wait::Until(PointerHeld);
    if (action) action();
}
