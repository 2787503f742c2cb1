#pragma once
// The shell game of three option cards. The cards show their labels until the
// start tap; the labels fade, the cards change places in pairs RotateCount
// times (a half-turn of the pivot between two neighbouring places), and the
// player picks one card blind. Its label shows again and, after a further tap,
// the card's action runs. The chooser knows nothing of what the actions do.
//
// Authored fields: "A", "B", "C" (the cards: a button, a first child that marks
// the pick, a text child with the label), "Root1" (pivot of places 0 and 1),
// "Root2" (places 1 and 2), "ChooseTip" (a text), "RotateCount", "rotateTime",
// "delayTime". The step "DoRandomRotate" is invoked by name after the start
// delay; the turns are tweens; all of them die with the chooser.
#include <array>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/floatcity/ChooserSlots.h"

class ChooseGameControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> A, B, C, Root1, Root2;
    eng::Ref<eng::Text> ChooseTip;
    int RotateCount = 20;
    float rotateTime = 0.2f;
    float delayTime = 0.05f;
    // Place number to card, during a shuffle; empty between games.
    std::map<int, eng::Ref<eng::GameObject>> Choose;
    eng::Ref<eng::GameObject> movingCard;
    // Integer draws in [min, max): which pivot turns. Tests script it.
    std::function<int(int, int)> draw;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Awake() override;
    void OnDestroy() override;

    void StartChooser(float delay);
    void DoRandomRotate();
    void BindOption(eng::Button* button, std::function<void()> action);
    void SetTip(const std::string& text);
    void FinishSwapLeft();
    void FinishSwapRight();
    void OnOptionPicked(eng::Button* button, std::function<void()> action);

    // The three cards in order "A", "B", "C" (missing ones as null).
    std::array<eng::GameObject*, 3> cards() const { return {A.get(), B.get(), C.get()}; }
    // Where each card lies now (card index per place), as the last shuffle left it.
    const ChooserSlots& slots() const { return slots_; }

private:
    eng::Routine WaitStartTap(float delay);
    eng::Routine WaitContinueTap(std::function<void()> action);
    void SetButtonsEnabled(bool on);
    void Turn(eng::GameObject* pivot, ChooserSlots::Pivot side);
    void FinishSwap(ChooserSlots::Pivot side, eng::GameObject* pivot);

    ChooserSlots slots_;
    eng::Tween turn_;
};
