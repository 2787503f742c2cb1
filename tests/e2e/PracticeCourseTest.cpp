// The practice course played as a new player plays it, headless: the hub's
// "基础教程", then each of the ten steps through the play buttons by a script
// of presses and releases per step, the win, the reward box and the done flag
// on disk, and the way back to the hub. Also a failed step retried, a pass
// that cancels the pending run, leaving while the ending plays, and the hub
// falling silent as the course is chosen.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "play/GameSound.h"
#include "scenes/practice/BabyScene.h"
#include "support/GameFixture.h"

namespace {

constexpr int kRewardBox = 4000004;

enum class Finger { Jump, Kick };
struct Touch {
    float at;       // seconds after the step's character has control
    Finger button;
    float hold;     // seconds until the release
};
// The player's input for each step, in step order.
const std::vector<std::vector<Touch>> kCourseInput = {
    {{0.3f, Finger::Kick, 0.1f}},
    {{0.3f, Finger::Jump, 0.1f}, {0.55f, Finger::Kick, 0.1f}},
    {{1.2f, Finger::Kick, 2.0f}},
    {{2.55f, Finger::Jump, 0.1f}, {2.8f, Finger::Kick, 0.1f}},
    {{0.3f, Finger::Kick, 0.1f}},
    {{1.5f, Finger::Kick, 1.5f}},
    {{3.05f, Finger::Jump, 0.1f}},
    {{0.3f, Finger::Kick, 0.1f}},
    {{1.5f, Finger::Kick, 1.5f}},
    {{1.5f, Finger::Kick, 0.6f}, {2.6f, Finger::Jump, 0.1f}},
};

class PracticeCourseTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        GameSettings::Get().FirstGuide.BabySceneDone = 0;
    }
    BabyScene& course() { return *BabyScene::Instance(); }
    static std::string Title() {
        eng::GameObject* t = UIManager::Instance()->BabyStepTitle.get();
        return t && t->GetComponent<eng::Text>() ? t->GetComponent<eng::Text>()->plainText() : "<none>";
    }
    void Enter() {
        ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading() && !UIManager::IsTouchBlocked(); }, 5));
        ASSERT_TRUE(Click("BabySceneBtn"));
        ASSERT_TRUE(WaitForScene("BabyScene"));
        ASSERT_TRUE(RunUntil([] { return BabyScene::Instance() != nullptr; }, 5));
    }
    bool WaitForStepControl(int step) {
        return RunUntil(
            [this, step] {
                return course().stepIndex == step && gc().gameStatue == GameState::Playing && player() &&
                       player()->HasControl && !ui().IsLoading();
            },
            10);
    }
    // Plays steps from..to-1 with the course input, each to its pass.
    void PlaySteps(int from, int to) {
        for (int step = from; step < to; ++step) {
            SCOPED_TRACE(step + 1);
            ASSERT_TRUE(WaitForStepControl(step));
            ASSERT_TRUE(Play(kCourseInput[static_cast<size_t>(step)]));
            ASSERT_TRUE(RunUntil([] { return Title() == "完成！" || Title() == "未完成！"; }, 8)) << Title();
            ASSERT_EQ(Title(), "完成！");
        }
    }
    static int RewardBoxes(const std::vector<ItemRecord>& pack) {
        int n = 0;
        for (const auto& item : pack)
            if (item.Id == kRewardBox) n += item.Count;
        return n;
    }
    static int RewardBoxesOnDisk() {
        int n = 0;
        const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
        for (const auto& entry : *pack)
            if (entry[0] == kRewardBox) n += entry[1];
        return n;
    }
    static int DoneOnDisk() {
        eng::SaveFile settings(SaveConfig::Get().SettingsPath(), SaveConfig::Get().Options());
        return settings.Get<eng::IntList>("FirstGuide").value_or(eng::IntList(10)).at(6);
    }
    static const char* PathOf(Finger f) { return f == Finger::Jump ? "JumpBtn" : "KickBtn"; }
    // Plays the touches of one step; true when each press reached its button.
    ::testing::AssertionResult Play(const std::vector<Touch>& touches) {
        float now = 0;
        for (const Touch& t : touches) {
            Run(t.at - now);
            if (!eng::UiDriver::Press(PathOf(t.button))) return ::testing::AssertionFailure() << "press " << PathOf(t.button);
            Run(t.hold);
            eng::UiDriver::Release(PathOf(t.button));
            now = t.at + t.hold;
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(PracticeCourseTest, TenStepsThroughThePlayButtonsGiveTheRewardBoxAndTheDoneFlag) {
    const int boxesBefore = RewardBoxes(GameData::Get().PackageItems);
    Enter();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Active("BabySceneExitBtn"));
    EXPECT_FALSE(Active("GamePauseBtn"));
    PlaySteps(0, 1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitForStepControl(1));
    // The first step's start sound came once, from the intro; the second from its character.
    EXPECT_EQ(eng::Log::Count("播放: StepStartSound"), 2u);
    PlaySteps(1, 10);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(eng::Log::Contains("播放: AddScoreSound")) << "the course's points score silently";

    // No eleventh step: the course ends and its exit goes.
    ASSERT_TRUE(RunUntil([this] { return gc().gameStatue == GameState::End && !Active("BabyStepTitle"); }, 4));
    EXPECT_EQ(course().stepIndex, 10);
    EXPECT_FALSE(Active("BabySceneExitBtn"));
    EXPECT_FALSE(Active("JumpBtn"));
    EXPECT_FALSE(Active("KickBtn"));
    EXPECT_TRUE(eng::Log::Contains("游戏结束"));
    EXPECT_EQ(RewardBoxes(GameData::Get().PackageItems), boxesBefore) << "not before the message";

    ASSERT_TRUE(RunUntil([] { return TipsText() == "获得 基础教程奖励 1个!\n已放入仓库！"; }, 10));
    EXPECT_EQ(RewardBoxes(GameData::Get().PackageItems), boxesBefore + 1);
    EXPECT_EQ(RewardBoxesOnDisk(), boxesBefore + 1);
    EXPECT_EQ(DoneOnDisk(), 1);
    Run(0.6f);  // the box opens
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_FALSE(Active("BabySceneExitBtn"));
    EXPECT_EQ(RewardBoxes(GameData::Get().PackageItems), boxesBefore + 1);
}

TEST_F(PracticeCourseTest, AFailedStepStartsAgainWithANewCharacterAndItsPointsArmed) {
    Enter();
    if (HasFatalFailure()) return;
    PlaySteps(0, 2);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitForStepControl(2));
    eng::Ref<eng::GameObject> first = GameControl::curPlayerObject;
    // No kick: the character runs through the point and past it.
    ASSERT_TRUE(RunUntil([] { return Title() == "未完成！"; }, 8));
    EXPECT_FALSE(Active("KickBtn"));
    Run(2.5f);
    EXPECT_EQ(Title(), "未完成！") << "the retry comes after 3 s";
    ASSERT_TRUE(WaitForStepControl(2));
    EXPECT_FALSE(first) << "the old character is gone";
    EXPECT_EQ(Title(), "3. 踢中得分点");
    EXPECT_TRUE(Active("KickBtn"));
    PlaySteps(2, 3);
}

TEST_F(PracticeCourseTest, APassBeforeTheRunBeginsCancelsTheRun) {
    Enter();
    if (HasFatalFailure()) return;
    PlaySteps(0, 2);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitForStepControl(2));
    course().CompleteStep();  // before "StartMove" is due
    Run(2.0f);
    ASSERT_TRUE(player());
    EXPECT_FALSE(player()->CanMove);
    EXPECT_LT(player()->transform().position().z, 0.5f) << "the character stood still";
}

TEST_F(PracticeCourseTest, LeavingDuringTheEndingStillGivesTheBoxAndNoMessageInTheHub) {
    const int boxesBefore = RewardBoxes(GameData::Get().PackageItems);
    Enter();
    if (HasFatalFailure()) return;
    course().stepIndex = 9;  // the last step, reached as the course reaches it
    course().Next();
    ASSERT_TRUE(RunUntil([this] { return gc().gameStatue == GameState::End; }, 4));
    // The exit is gone; any other way out is taken before the reward message.
    gc().LeaveToHub();
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_EQ(RewardBoxes(GameData::Get().PackageItems), boxesBefore + 1);
    EXPECT_EQ(RewardBoxesOnDisk(), boxesBefore + 1);
    EXPECT_EQ(DoneOnDisk(), 1);
    Run(10);
    EXPECT_TRUE(TipsText().empty());
    EXPECT_EQ(RewardBoxes(GameData::Get().PackageItems), boxesBefore + 1) << "once";
}

TEST_F(PracticeCourseTest, TheHubFallsSilentAsTheCourseIsChosen) {
    ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading() && !UIManager::IsTouchBlocked(); }, 5));
    GameSound& sound = *GameSound::Instance();
    eng::Ref<eng::AudioSource> hubMusic = sound.curBGM;
    ASSERT_TRUE(hubMusic && hubMusic->isPlaying());
    sound.PlaySound(sound.warningSound.get(), true, 1);
    ASSERT_TRUE(sound.warningSound->isPlaying());
    ASSERT_TRUE(eng::UiDriver::Click("BabySceneBtn"));
    ASSERT_TRUE(RunUntil([this] { return ui().IsLoading(); }, 1));
    // While the loading screen is up and the hub is still there.
    ASSERT_TRUE(hubMusic);
    EXPECT_FALSE(hubMusic->isPlaying());
    EXPECT_FALSE(sound.curBGM) << "the hub's music is no longer the current one";
    EXPECT_FALSE(sound.warningSound->isPlaying());
    ASSERT_TRUE(WaitForScene("BabyScene"));
}
