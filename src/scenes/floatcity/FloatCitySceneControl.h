#pragma once
// Level 15, the floating city: a story rather than a run. Two timelines play
// (the island from afar, then the square), the can king and the player talk in
// speech bubbles paged by taps, the player picks one of three hidden rewards in
// the shell game of ChooseGameControl, and in normal mode an ending follows in
// which the character runs along an endless road while the credits fade in; in
// simple mode the hub follows the dialog. Choosing a reward is what marks
// level 15 as passed in the current mode.
//
// Authored fields (object paths): Step1, Step2, Timeline1, Timeline2,
// cankingCamera, playerCamera, endCamera, canKingDialog_1, canKingDialog_2,
// playerDialog (bubbles with a text child), ChooseRoot (the options board, its
// buttons "A", "B", "C" somewhere below it), BlackBG, canking, ground, endRoad,
// player, can, chooseGame; the number maxShowCharCount. A missing object logs
// "<name> is null" and its uses do nothing, so the story still reaches its end.
#include <functional>
#include <string>

#include "engine/anim/Timeline.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "play/TalkDialog.h"
#include "scenes/floatcity/ChooseGameControl.h"
#include "scenes/floatcity/FloatCityRewards.h"

class FloatCitySceneControl : public eng::Component, public eng::SceneSingleton<FloatCitySceneControl> {
public:
    using eng::SceneSingleton<FloatCitySceneControl>::Instance;

    static constexpr float kTimeline1End = 11.0f;
    static constexpr float kTimeline2End = 2.5f;
    static constexpr float kPageDelay = 0.25f;
    static constexpr float kChooserDelay = 3.0f;
    static constexpr float kRoadLength = 50.0f;
    static constexpr int kEndlessJourneyTask = 0;
    static constexpr int kLevelBoxBase = 2200000;

    eng::Ref<eng::GameObject> Step1, Step2, cankingCamera, playerCamera, endCamera, canKingDialog_1,
        canKingDialog_2, playerDialog, ChooseRoot, BlackBG, canking, ground, endRoad, player, can;
    eng::Ref<eng::Timeline> Timeline1, Timeline2;
    eng::Ref<ChooseGameControl> chooseGame;
    int maxShowCharCount = 10;

    TalkDialog talkDialog;
    bool choiceOpen = false;
    std::function<void()> onDialogFinished;
    // Integer draws in [min, max): the reward set. Tests script it.
    std::function<int(int, int)> draw;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetDialogText(eng::GameObject* bubble, const std::string& text);
    void SetupOption(char letter, const std::string& label, std::function<void()> reward);
    void ShowRandomOptions();
    void ShowFirstOptions();
    void OnOptionChosen(const std::function<void()>& reward);
    void OnDialogFinished();
    void ShowGameEnd();
    bool IsChoiceClosed() const { return !choiceOpen; }
    bool IsTimeline1Done() const { return TimelineDone(Timeline1.get(), kTimeline1End, "Timeline1"); }
    bool IsTimeline2Done() const { return TimelineDone(Timeline2.get(), kTimeline2End, "Timeline2"); }

    // The number of the set on the board now (FloatCityRewards::kFirstClearSet for the first clear).
    int shownSet() const { return shownSet_; }
    bool endingStarted() const { return endingStarted_; }

private:
    eng::Routine FloatCityIntro();
    eng::Routine AutoDialog();
    eng::Routine EndingSequence();
    eng::Routine CheckPlayerPosition();
    void ShowPage(const Dialog& entry, const std::string& page);
    void ApplyAction(DialogAction action);
    void ShowOptions(int set);
    void Grant(const FloatCityReward& reward);
    void CannotStart(const std::string& problem);
    // Past its threshold, or stopped before it (logged once); a missing one counts as done.
    static bool TimelineDone(eng::Timeline* timeline, float threshold, const char* name);
    static void PlayFromStart(eng::Timeline* timeline);

    int shownSet_ = FloatCityRewards::kFirstClearSet;
    bool endingStarted_ = false;
};
