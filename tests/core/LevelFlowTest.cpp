// Level loading, the end of a run and the result panel, below the buttons.
#include "engine/audio/AudioSource.h"
#include "play/GameSound.h"
#include "play/PostEffectControl.h"
#include "play/ScoreItem.h"
#include "support/GameFixture.h"

#include "core/LevelEnd.h"
#include "core/LevelLoader.h"
#include "ui/ChildParts.h"
#include "core/WinTrigger.h"
#include "economy/LevelItemButtons.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

// Each test here begins in the booted hub with a cola carried. Most then go through StartLevel,
// report an event to the game control by hand, and wait with ResultShown or Run before they look
// at panels, saved progress and the log.
class LevelFlowTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        GameSettings::Get().FirstGuide.FirstTipsShown = 1;
        GameSettings::Get().FirstGuide.BabySceneDone = 1;
        GameSettings::Get().LevelGuide.assign(16, 1);  // no guide panel waits to be closed
        GameSettings::Get().SimpleLevelGuide.assign(16, 1);
        CarryCola();
    }
    // The page must be chosen before StartCurrentLevel, which takes its level from curMapPage. A
    // failed ASSERT in here leaves this helper alone: the test is marked failed, but its body goes
    // on.
    void StartLevel(int level) {
        gc().curMapPage = level;
        gc().StartCurrentLevel();
        ASSERT_TRUE(WaitForControl());
    }
    // The result panel is there and its opening tween has let go of the blocker.
    bool ResultShown() {
        // The blocker is part of the condition because tests click buttons of the panel next. If
        // the panel does not show, or the blocker stays, the wait gives up at its limit of 9 and
        // the result is false.
        return RunUntil([] { return Active("GameResultPanel") && !UIManager::IsTouchBlocked(); }, 9);
    }
    LevelInfo& Level(int id) { return GameData::Get().Levels.at(id); }
};

TEST_F(LevelFlowTest, ASupersededLoadDoesNothingWhenItCompletes) {
    gc().curMapPage = 1;
    gc().StartCurrentLevel();
    world->RunFrames(1);
    // One frame after the start the load is still under way, so leaving now supersedes it. The 3
    // seconds run later give a late completion time to show itself by a player, a gaming UI or an
    // entry in the log.
    gc().LeaveToHub();  // before the level scene is there
    ASSERT_TRUE(WaitForScene("MainScene"));
    Run(3);
    EXPECT_EQ(gc().gameStatue, GameState::End);
    EXPECT_EQ(player(), nullptr);
    EXPECT_FALSE(Active("GamingUI"));
    EXPECT_EQ(GameControl::curSceneName, "MainScene");
    EXPECT_EQ(ui().StopTouchCount(), 0);
    EXPECT_FALSE(eng::Log::Contains("统计: Level1 Enter"));
}

TEST_F(LevelFlowTest, AMissingLevelSceneSaysSoAndLeavesTheHubAsItWas) {
    // The loader is called directly with an id that has no scene, past the page and lock checks of
    // the map. A failed load has to give back the touch stop and the loading screen, or the hub
    // would stay blocked after the message is confirmed.
    gc().loader().LoadLevelScene(99);
    Run(0.5f);
    EXPECT_EQ(TipsText(), "关卡加载失败！");
    EXPECT_EQ(gc().gameStatue, GameState::End);
    EXPECT_TRUE(Active("MainUI"));
    ASSERT_TRUE(Click("ConfirmBtn", 2.5f));
    EXPECT_EQ(ui().StopTouchCount(), 0);
    EXPECT_FALSE(ui().IsLoading());
}

TEST_F(LevelFlowTest, ThePlayerStartsAtItsBirthPositionAndTheFinalLevelHasNone) {
    // The chosen speed is kept in the game control and reaches the engine's time scale when a
    // level starts. The test does not set it again, yet in level 15 the engine runs at 1, so that
    // level ignores the choice.
    gc().timeScale = 2;
    gc().curMapPage = 3;
    gc().StartCurrentLevel();
    // Checked as it appears: once in control it runs off along the route.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameControl::curPlayerObject); }));
    EXPECT_EQ(GameControl::curPlayerObject->transform().position(),
              eng::GameObject::Find("PlayerBirthPosition")->transform().position());
    EXPECT_EQ(eng::Time::timeScale(), 2);
    EXPECT_TRUE(eng::Log::Contains("倍速：2"));
    // The title shows once the loading screen has gone, before the drink.
    ASSERT_TRUE(RunUntil([] { return Active("LevelTitleImage"); }, 4));
    EXPECT_EQ(ui().LevelTitleImage.gameObject()->GetComponentInChildren<eng::Text>()->text(), "3. " + Level(3).Name);
    Run(3);
    EXPECT_FALSE(Active("LevelTitleImage"));
    ASSERT_TRUE(WaitForControl());

    gc().curMapPage = 15;
    gc().StartCurrentLevel();
    ASSERT_TRUE(WaitForScene("Map_15"));
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(Active("GamingUI"));
    // The scene name alone would not prove that no player comes, so another second is run to let a
    // late one appear.
    Run(1);
    EXPECT_EQ(player(), nullptr);
}

TEST_F(LevelFlowTest, APendingResultDoesNotAppearInTheNextRun) {
    StartLevel(1);
    gc().OnLevelFailed();
    Run(1);
    // The restart falls between the failure and its result panel. The 4 seconds run after control
    // returns cover the time at which the old run's panel would come up if the restart had left it
    // pending.
    gc().RestartLevel();
    ASSERT_TRUE(WaitForControl());
    Run(4);
    EXPECT_FALSE(Active("GameResultPanel"));
    EXPECT_EQ(gc().gameStatue, GameState::Playing);
}

TEST_F(LevelFlowTest, AWinLeftAtOnceShowsNoResultInTheNextRun) {
    StartLevel(1);
    // Set before the goal is reported, so the run counts as won and the win path is the one that
    // the restart cuts off.
    player()->IsWin = true;
    gc().OnGoalReached();
    gc().RestartLevel();  // before the win effect is there
    ASSERT_TRUE(WaitForControl());
    Run(6);
    EXPECT_FALSE(Active("GameResultPanel"));
    EXPECT_EQ(gc().gameStatue, GameState::Playing);
}

// The first report closes the run. A second arrival must not end it again, and a failure reported
// afterwards must not turn it into a lost one, hence a single end entry and no failure entry in
// the log.
TEST_F(LevelFlowTest, OnlyTheFirstGoalReportEndsTheLevel) {
    StartLevel(1);
    gc().OnGoalReached();
    gc().OnGoalReached();
    gc().OnLevelFailed();
    EXPECT_EQ(eng::Log::Count("游戏结束"), 1u);
    EXPECT_FALSE(eng::Log::Contains("游戏失败"));
}

TEST_F(LevelFlowTest, ThePlayerAloneAtTheGoalInNormalModeDoesNotComplete) {
    StartLevel(4);
    // The can is lost: only the player can reach the goal.
    eng::GameObject::Destroy(GameControl::curCanObject.get());
    // The reference is cleared along with the object, so that the game control holds no can while
    // the goal is reported.
    GameControl::curCanObject = nullptr;
    gc().levelTotalScore = 100;
    player()->Score = 80;
    WinTrigger* goal = WinTrigger::Instance();
    ASSERT_NE(goal, nullptr);
    player()->HasControl = false;  // reported far from the goal: no more score on the way there
    goal->OnObjectEntered(*GameControl::curPlayerObject.get(), nullptr);
    ASSERT_TRUE(ResultShown());
    Run(0.5f);
    EXPECT_EQ(uichild::Part<eng::Text>(ui().GameResultPanel.gameObject(), "TitleImage/ResultTitle")->text(), "未完成");
    EXPECT_EQ(TextOf(ui().CanWinResult), "未到终点");
    EXPECT_EQ(TextOf(ui().CoinResult), "+160");  // 200 for the level, 80 percent of it
    EXPECT_FALSE(uichild::Find(ui().GameResultPanel.gameObject(), "RewardItem")->activeSelf());
    EXPECT_FALSE(ui().ResultNextBtn.get()->interactable());
    EXPECT_TRUE(eng::Log::Contains("统计: Level4 NotFinish"));
    EXPECT_EQ(Level(4).Passed, 0);
    // A run that falls short still counts as played: ClearCount goes up to 1 while Passed and the
    // next level's Unlocked stay 0. The coins are paid as well, 200 * 80 / 100 = 160.
    EXPECT_EQ(Level(4).ClearCount, 1);
    EXPECT_EQ(Level(5).Unlocked, 0);
    EXPECT_EQ(character().Coins, 160);
}

TEST_F(LevelFlowTest, ALevelWithoutScoreItemsGradesZero) {
    GameSettings::Get().LevelDifficulty = 0;
    StartLevel(2);
    // Must come before the goal report, which works out the grade and the coins from this total.
    // With 0 the grade and coins are 0 and no grade text shows, but the arrival still marks the
    // level as passed in simple mode.
    gc().levelTotalScore = 0;  // as if the level had no score items
    gc().OnGoalReached();  // simple mode: the player's arrival is enough
    ASSERT_TRUE(ResultShown());
    Run(0.5f);
    EXPECT_EQ(TextOf(ui().ScoreEva), "");
    EXPECT_EQ(Level(2).SimpleBestGrade, 0);
    EXPECT_EQ(Level(2).SimplePassed, 1);
    EXPECT_FALSE(eng::Log::Contains("统计: Task 25"));
    EXPECT_EQ(TextOf(ui().CoinResult), "+0");
    EXPECT_EQ(TextOf(ui().CanWinResult), "无");
}

TEST_F(LevelFlowTest, NextLevelIntoTheLastChecksThePassedMarksOfTheModePlayed) {
    GameSettings::Get().LevelDifficulty = 0;
    for (auto& [id, l] : GameData::Get().Levels) l.SimpleUnlocked = 1;
    // Levels 0 to 14 are marked and 15 is not, as the last level asks for those before it. Since
    // the normal marks are still 0, getting into Map_15 proves that the simple ones were read.
    for (int id = 0; id < 15; ++id) Level(id).SimplePassed = 1;  // normal-mode marks stay 0
    gc().curMapPage = 14;
    gc().NextLevel();
    ASSERT_TRUE(WaitForScene("Map_15"));

    GameSettings::Get().LevelDifficulty = 1;
    // Level 15 is opened in normal mode so that its lock cannot be the reason for the refusal.
    // What is left is the missing normal passes, and a refused step leaves curMapPage at 14.
    Level(15).Unlocked = 1;
    gc().curMapPage = 14;
    gc().NextLevel();
    Run(0.5f);
    EXPECT_EQ(TipsText(), "需先通关前面的所有关卡才能进入！");
    EXPECT_EQ(gc().curMapPage, 14);
}

TEST_F(LevelFlowTest, ALockedNextLevelSaysSoAndReturnsToTheHub) {
    // From page 2 the next level is 3, which is still locked in a fresh game. The message comes
    // first, and confirming it leads back to the hub.
    gc().curMapPage = 2;
    gc().NextLevel();
    Run(0.5f);
    EXPECT_EQ(TipsText(), "下一关未解锁！");
    ASSERT_TRUE(Click("ConfirmBtn", 0.1f));
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_TRUE(Active("MainUI"));
}

TEST_F(LevelFlowTest, TheMissedCanIsWarnedOncePerLevel) {
    StartLevel(1);
    gc().OnCanMissed();
    gc().OnCanMissed();
    EXPECT_EQ(eng::Log::Count("错失爱罐"), 1u);
    // The mark that a warning was given belongs to the run, so a restart clears it. The log is not
    // cleared in between, which is why the count goes from 1 to 2.
    gc().RestartLevel();
    ASSERT_TRUE(WaitForControl());
    gc().OnCanMissed();
    EXPECT_EQ(eng::Log::Count("错失爱罐"), 2u);
}

TEST_F(LevelFlowTest, CarriedItemCooldownsRunOnGameTime) {
    StartLevel(1);
    LevelItemButtons& buttons = gc().itemButtons();
    // Set by hand, so no item has to be used. One frame takes little off 0.4, and the picture's
    // fill must follow the remaining value.
    buttons.itemCooldowns[0] = 0.4f;
    world->RunFrames(1);
    eng::Image* picture = ui().selfItemCdImage[0].get();
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->fillAmount(), 0.4f, 0.02f);
    // The pause lasts a full second, longer than the 0.4 left, so a cooldown counted in real time
    // would have run out. After resuming, 0.5 seconds are enough to end it, and it must stop at
    // exactly 0 rather than go below.
    gc().SetPaused(true);
    Run(1);
    EXPECT_GT(buttons.itemCooldowns[0], 0.3f);
    gc().SetPaused(false);
    Run(0.5f);
    EXPECT_EQ(buttons.itemCooldowns[0], 0);
    EXPECT_EQ(picture->fillAmount(), 0);
    // The carried colas show in the first slot with their count, less the one drunk at the start.
    EXPECT_EQ(uichild::Part<eng::Text>(&ui().SelfItemBtnRoot.get()->GetChild(0)->gameObject(), "Count")->text(), "2");
}

TEST_F(LevelFlowTest, TheTutorialPaysOncePerModeAndItemsUsedUpGoWithTheRewards) {
    GameSettings::Get().LevelDifficulty = 0;
    // The item is carried as well as listed for removal. The end of the run must take it out of
    // the carried items, while the reward goes into the backpack.
    gc().backpack().AddToCarriedById(2000115, 1);
    StartLevel(0);
    gc().gameCompleteRemoveList.push_back(ItemRecord::CreateItem(2000115, 1));  // as the drink leaves it
    gc().PlayerHitCount = 5;
    gc().OnGoalReached();
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(character().Coins, 300);
    EXPECT_TRUE(gc().backpack().BackpackContains(2200000));
    EXPECT_FALSE(gc().backpack().CarriedContains(2000115));
    EXPECT_EQ(GameSettings::Get().SimpleTutorialFinish, 1);
    EXPECT_EQ(GameSettings::Get().TutorialFinish, 0);
    // Hit far more often than it kicked: the first-time help shows again.
    EXPECT_EQ(GameSettings::Get().FirstGuide.FirstTipsShown, 0);
    // Read back from the saved file and not from memory, so the removal has to be written out by
    // the time the result shows.
    const auto carried = FileOnDisk().Get<eng::IntArrayList>("SelfItems");
    EXPECT_EQ(carried->size(), 1u);  // the cola only

    ASSERT_TRUE(Click("ResultReplayBtn", 0.1f));
    ASSERT_TRUE(WaitForControl());
    gc().OnGoalReached();
    ASSERT_TRUE(ResultShown());
    // The second win in the same mode adds nothing to the 300 coins. The restart that follows
    // checks that the mark for the paid tutorial outlives the session, as otherwise it could be
    // earned again.
    EXPECT_EQ(character().Coins, 300);
    Restart();
    EXPECT_EQ(GameSettings::Get().SimpleTutorialFinish, 1);
}

TEST_F(LevelFlowTest, TheStoryEndPanelFadesInAndItsCloseButtonLeavesForTheHub) {
    gc().curMapPage = 15;
    gc().StartCurrentLevel();
    ASSERT_TRUE(WaitForScene("Map_15"));
    EXPECT_FALSE(eng::Log::Contains("Map_15.json")) << "the stage loads without a complaint";
    ui().SetLoading(false);  // as the story scene tells it, having no player
    ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading(); }));
    gc().ShowGameEndPanel();
    auto* group = ui().GameEndUI.gameObject()->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The panel is there at once but fully transparent, and it has to be opaque within 2.1
    // seconds. The close button stays hidden until the credits end, so the test switches it on
    // itself.
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(Active("GameEndlCloseBtn"));
    Run(2.1f);
    EXPECT_EQ(group->alpha(), 1);
    ui().GameEndlCloseBtn.SetActive(true);  // as the end of the rising credits shows it
    ASSERT_TRUE(Click("GameEndlCloseBtn", 0.1f));
    EXPECT_FALSE(Active("GameEndUI"));
    ASSERT_TRUE(WaitForScene("MainScene"));
}

}  // namespace

TEST_F(LevelFlowTest, LoadingALevelStopsTheMusicThatPlays) {
    GameSound* sound = GameSound::Instance();
    ASSERT_NE(sound, nullptr);
    eng::GameObject* holder = eng::GameObject::Create("KeptMusic");
    eng::GameObject::DontDestroyOnLoad(holder);  // so it can be asked after the scene change
    eng::Ref<eng::AudioSource> music = holder->AddComponent<eng::AudioSource>();
    ASSERT_TRUE(sound->failureSound && sound->failureSound->clip());
    music->set_clip(sound->failureSound->clip());  // any clip serves
    // Without the loop a short clip could end by itself during the load, and the silence checked
    // below would prove nothing.
    music->set_loop(true);
    sound->curBGM = music;
    music->Play();
    ASSERT_TRUE(music->isPlaying());
    StartLevel(1);
    // The reference must still be alive before the source is asked anything. After that the source
    // has to be silent and no longer the current music, since the level brings its own.
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(sound->curBGM == music);
}

TEST_F(LevelFlowTest, TheMusicPausesWithTheGameAndFadesBeforeAFailure) {
    StartLevel(1);
    GameSound* sound = GameSound::Instance();
    ASSERT_TRUE(RunUntil([sound] { return sound->curBGM && sound->curBGM->isPlaying(); }, 3));
    eng::Ref<eng::AudioSource> music = sound->curBGM;
    gc().SetPaused(true);
    EXPECT_TRUE(music->isPaused());
    gc().SetPaused(false);
    EXPECT_TRUE(music->isPlaying());

    gc().OnCanMissed();
    EXPECT_TRUE(sound->warningSound->isPlaying());
    gc().OnLevelFailed();
    // The change from music to failure sound lies between these two looks. At 0.5 seconds the
    // music still plays and the failure sound waits; at 1.1 seconds it is the other way round.
    Run(0.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(sound->failureSound->isPlaying());
    Run(0.6f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(sound->failureSound->isPlaying());
}

TEST_F(LevelFlowTest, ACanArrivingWhileTheMusicFadesStillWins) {
    StartLevel(1);
    GameSound* sound = GameSound::Instance();
    ASSERT_TRUE(RunUntil([sound] { return sound->curBGM && sound->curBGM->isPlaying(); }, 3));
    gc().levelTotalScore = 100;
    player()->Score = 100;
    gc().OnGoalReached();
    Run(1);
    EXPECT_FALSE(sound->winSound->isPlaying());
    // Set a second after the goal was reported and before the win sound. The run still ends as
    // complete, so IsWin is read when the fade is over and not at the moment of the report.
    player()->IsWin = true;  // the can, just behind the player
    Run(0.6f);
    EXPECT_TRUE(sound->winSound->isPlaying());
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(uichild::Part<eng::Text>(ui().GameResultPanel.gameObject(), "TitleImage/ResultTitle")->text(), "完成");
}

TEST_F(LevelFlowTest, AVirusMidRunShowsTheIllMoodAndTheHubBringsTheShadowsBack) {
    GameSettings::Get().Shadow = 1;
    character().Mood = static_cast<int>(Mood::Normal);
    StartLevel(3);
    EXPECT_EQ(TextOf(ui().GamingMoodText), "（正常）");
    auto* camera = eng::GameObject::Find("Main Camera")->GetComponent<PostEffectControl>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->IsOn(eng::PostEffectKind::Invert));

    eng::GameObject* virus = eng::GameObject::Find("Virus_0");
    ASSERT_NE(virus, nullptr);
    virus->transform().set_position(GameControl::curPlayerObject->transform().position() + eng::Vector3{1, 0, 0});
    // The hit is delivered by hand as one from the can, so the test does not depend on a real
    // collision. Being hit changes the mood text, the camera effect and the shadow setting
    // together.
    virus->GetComponent<ScoreItem>()->Hit(HitType::CokeCan);
    Run(0.1f);
    EXPECT_EQ(TextOf(ui().GamingMoodText), "（生病）");
    EXPECT_TRUE(camera->IsOn(eng::PostEffectKind::Invert));
    EXPECT_EQ(GameSettings::Get().Shadow, 0) << "an ill character sees no shadows";

    gc().LeaveToHub();
    ASSERT_TRUE(WaitForScene("MainScene"));
    // The level overwrote the player's own setting with 0, so leaving has to put back the 1 from
    // before the run. The mood is different: it belongs to the character and stays ill in the hub.
    EXPECT_EQ(GameSettings::Get().Shadow, 1);
    EXPECT_EQ(TextOf(ui().MoodText), "（生病）") << "the hub shows the mood the level left";
}

TEST_F(LevelFlowTest, TheTutorialsTipsPageOnAndClose) {
    StartLevel(0);
    eng::GameObject* tips = eng::GameObject::Find("TutorialTips");
    ASSERT_NE(tips, nullptr);
    auto* text = eng::GameObject::Find("TalkText")->GetComponent<eng::Text>();
    EXPECT_EQ(text->text(), "按住踢球键，把可乐罐一路踢向终点。");
    ASSERT_TRUE(Click("NextBtn", 0.1f));
    EXPECT_EQ(text->text(), "路断了就按跳跃键跳过去，可乐罐要踢过去。");
    ASSERT_TRUE(Click("NextBtn", 0.1f));
    ASSERT_TRUE(Click("NextBtn", 0.1f));
    EXPECT_FALSE(tips->activeSelf());
    EXPECT_EQ(gc().gameStatue, GameState::Playing) << "the tips are no part of the run";
}

TEST_F(LevelFlowTest, TheTutorialsTipsCloseWhenTheResultShows) {
    StartLevel(0);
    eng::GameObject* tips = eng::GameObject::Find("TutorialTips");
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->activeInHierarchy()) << "still on the first page";
    // Called on the level end directly, which skips the goal report. The check below looks at the
    // whole hierarchy, so it holds whether the tips or a parent of theirs was switched off.
    gc().levelEnd().OnLevelCompleted();
    ASSERT_TRUE(ResultShown());
    EXPECT_FALSE(tips->activeInHierarchy());
}
