#pragma once
// The ways from the hub into scenes other than a normal level: the practice
// course, the chess scene and the two item scenes (sword trial and coin scene),
// and the practice course's end and exit. Each entry hides the hub behind the
// touch block and the loading screen until the scene is there; a scene that
// cannot load gives the hub back with a message.
#include <functional>
#include <string>

#include "data/ItemRecord.h"
#include "engine/core/GameObject.h"

class GameControl;

class SceneEntries {
public:
    explicit SceneEntries(GameControl& gc) : gc_(gc) {}

    static constexpr int SwordTicketId = 2000207;
    static constexpr int CoinSceneTicketId = 2000125;
    static constexpr int PracticeRewardId = 4000004;

    void EnterPracticeCourse();
    void StartPracticeCourse();
    // After the course's last step: the level ends, the music fades out in 2 s, then PlayPracticeWinEffect.
    void OnPracticeCourseFinished();
    // The win sound and the win effect at the player.
    void PlayPracticeWinEffect();
    // The practice course's win effect has spawned: it goes after 10 s, the reward comes after 5 s.
    void OnPracticeWinEffectLoaded(eng::GameObject* effect);
    void ShowBabySceneComplete();
    // A way out of the finished course before its reward message ("ShowBabySceneComplete")
    // grants the reward now, without the message, so the box is never lost.
    void SettlePracticeReward();
    // Leaves at once once the course was completed; asks first otherwise.
    void ExitPracticeCourse();
    // The confirm of that question: the course counts as done, then the hub.
    void QuitPracticeCourse();
    void EnterChessScene();
    // The two scene tickets; false for any other item. The sword ticket stays in
    // the backpack; the coin-scene ticket is used up once its scene is there.
    bool EnterItemScene(const ItemRecord& item);

    // The redeem-code button of the hub.
    static void OnGameKeyBtnClick();

private:
    void EnterSideScene(const std::string& scene, std::function<void()> onLoaded);
    // Adds the reward box, saves it and counts the course as done; once per finished course.
    ItemRecord GrantPracticeReward();

    GameControl& gc_;
    bool practiceRewardPending_ = false;  // the course is finished and its reward not yet given
};
