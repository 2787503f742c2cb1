// The player's energy and hearts: free play, the drain, the exhaustion
// hand-overs, hurts and heals, and the blink.
#include "LevelFixture.h"

#include "data/LevelInfo.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "play/PlayerHearts.h"
#include "play/PlayerLevelStart.h"

namespace {

// Sets up a level 1 controller and a floor but no player, because the level chosen before
// SpawnPlayer decides whether that player is in free play.
class PlayerStateTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
        Floor();
    }
};

TEST_F(PlayerStateTest, FreePlayOnTheTutorialAndTheFinalLevel) {
    struct Case {
        int level;
        bool freePlay;
    } cases[] = {{-1, true}, {0, true}, {1, false}, {14, false}, {LevelInfo::MaxLevelIndex, true}};
    for (const Case& c : cases) {
        gc->curMapPage = c.level;
        Player& p = SpawnPlayer();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(p.isFreePlay, c.freePlay);
        EXPECT_EQ(p.Energy, c.freePlay ? 100 : 0);
        EXPECT_EQ(p.MaxEnergy, c.freePlay ? 100 : 0);
        // Destroyed at once, so the next row does not start with this player still in the world.
        eng::GameObject::DestroyImmediate(&p.gameObject());
    }
}

// The drain is 1 per second: 5 less half a second leaves 4.5. Energy at or below 0 is set to
// exactly 0 and ends control, and the hand-over happens only if the player still had control.
TEST_F(PlayerStateTest, EnergyDrainsOnlyInControlAndRunsOutOnce) {
    Player& p = SpawnPlayer();
    struct Case {
        float energy;
        bool control;
        float energyAfter;
        bool controlAfter;
        bool exhausted;
    } cases[] = {
        {5, true, 4.5f, true, false},    // half a second in control
        {5, false, 5, false, false},     // no drain without control
        {0, true, 0, false, true},       // empty: control ends, the controller takes over
        {-0.2f, true, 0, false, true},   // overshot to below 0
        {0, false, 0, false, false},     // already handed over: not again
    };
    for (const Case& c : cases) {
        // Cleared for each row, since the log line is how the hand-over is detected and one from
        // an earlier row would count as this row's.
        eng::Log::Clear();
        p.Energy = c.energy;
        p.HasControl = c.control;
        PlayerLevelStart::DrainEnergy(p, 0.5f);
        SCOPED_TRACE(c.energy);
        EXPECT_FLOAT_EQ(p.Energy, c.energyAfter);
        EXPECT_EQ(p.HasControl, c.controlAfter);
        EXPECT_EQ(eng::Log::Contains("能量耗尽"), c.exhausted);
    }
}

TEST_F(PlayerStateTest, TheDrainRunsOnPlayingGameTimeOnlyAndNeverInFreePlay) {
    Player& p = SpawnPlayer();
    p.MaxEnergy = p.Energy = 10;
    p.HasControl = true;
    PlayerLevelStart::StartEnergyUse(p);
    Run(1);
    EXPECT_NEAR(p.Energy, 9, 0.05f);
    gc->IsPaused = true;
    Run(1);
    EXPECT_NEAR(p.Energy, 9, 0.05f) << "paused";
    gc->IsPaused = false;
    gc->gameStatue = GameState::End;
    Run(1);
    EXPECT_NEAR(p.Energy, 9, 0.05f) << "after the level's end";
    // The drain pauses instead of ending, so its running flag stays set while the energy stands
    // still.
    EXPECT_TRUE(p.isEnergyUseRunning);

    gc->gameStatue = GameState::Playing;
    gc->curMapPage = 0;
    // Spawned after curMapPage became 0, which makes this player a free-play one with a fixed 100
    // energy.
    Player& free = SpawnPlayer({3, 0, 0});
    free.HasControl = true;
    PlayerLevelStart::StartEnergyUse(free);
    Run(1);
    EXPECT_EQ(free.Energy, 100);
}

TEST_F(PlayerStateTest, TheLastHurtHandsOverToTheControllerOnceAndCostsTenPoints) {
    Player& p = SpawnPlayer();
    Run(0.1f);
    p.Hearts = 1;
    // With no extra hearts, the hurt has to come off the last ordinary heart.
    p.ExtraHearts = 0;
    p.MaxHearts = 1;
    // Less than the ten points a hurt costs, so the score must stop at 0 and not become -6.
    p.Score = 4;
    p.HasControl = true;
    p.ChangeHearts(-1);
    EXPECT_EQ(p.Hearts, 0);
    EXPECT_FALSE(p.HasControl);
    EXPECT_EQ(p.Score, 0);
    EXPECT_EQ(eng::Log::Count("生命耗尽"), 1u);
    EXPECT_TRUE(eng::Log::Contains("加血：-1"));
    p.ChangeHearts(-1);  // a hazard met with no hearts left
    EXPECT_EQ(eng::Log::Count("生命耗尽"), 1u) << "exhausted only on the step to 0";

    p.MaxHearts = 3;
    p.ChangeHearts(5);
    EXPECT_EQ(p.Hearts, 3) << "a heal stops at the maximum";
}

// One period is 0.2 s: 0.05 and 0.25 fall in a first half and hide the model, 0.15 and 0.35 fall
// in a second half and show it. From 1.2 s on it is shown for good.
TEST_F(PlayerStateTest, TheHurtBlinkShowsTheModelInTheSecondHalfOfEachPeriodAndEndsShown) {
    struct Case {
        float t;
        bool shown;
    } cases[] = {{0.05f, false}, {0.15f, true}, {0.25f, false}, {0.35f, true}, {1.19f, true}, {1.2f, true}, {5, true}};
    for (const Case& c : cases) EXPECT_EQ(PlayerHearts::BlinkShows(c.t), c.shown) << c.t;

    Player& p = SpawnPlayer();
    p.MaxHearts = p.Hearts = 3;
    auto parts = p.transform().Find("Player")->gameObject().GetComponentsInChildren<eng::MeshRenderer>(true);
    // Stops the test here if no renderer was found, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(parts.empty());
    p.ChangeHearts(-1);
    world->RunFrames(3);  // 0.05 s in
    EXPECT_FALSE(parts.front()->enabled());
    // Takes the time to about 1.35 s, past the blink's end at 1.2 s, so every part must be visible
    // again.
    Run(1.3f);
    for (auto* r : parts) EXPECT_TRUE(r->enabled());
}

}  // namespace
