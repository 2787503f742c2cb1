// Each authored level plays from its start to its goal: the controller starts
// it, the player drinks, the can appears, and a scripted player (kick held,
// jumps where the ground ends) brings the can to the goal. In simple mode the
// player alone gets there.
#include "LevelFixture.h"

#include "core/WinTrigger.h"
#include "data/ItemId.h"
#include "economy/Backpack.h"
#include "support/LevelScript.h"

namespace {

class LevelScenes : public LevelFixture, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(LevelScenes, AScriptedRunReachesTheGoal) {
    const auto [level, normal] = GetParam();
    GameSettings::Get().LevelDifficulty = normal ? 1 : 0;
    MakeController(level);
    gc->gameStatue = GameState::End;
    gc->backpack().AddToCarriedById(1101000, 3);  // a cola to drink
    gc->StartCurrentLevel();
    testsupport::LevelScript script;
    ASSERT_TRUE(RunUntil(
        [&] {
            script.Step();
            return gc->gameStatue == GameState::End && GameControl::curPlayer;
        },
        60))
        << "Map_" << level << " did not end";
    WinTrigger* goal = WinTrigger::Instance();
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->playerArrived);
    EXPECT_EQ(goal->canArrived, normal);
    player = GameControl::curPlayer.get();
    EXPECT_EQ(player->IsWin, normal);
    EXPECT_GT(player->Score, 0);
    EXPECT_GT(gc->levelTotalScore, 0);
    EXPECT_GT(player->Hearts, 0);
    EXPECT_EQ(script.jumps > 0, level > 0) << "every level after the tutorial has a gap";
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelScenes, ::testing::Combine(::testing::Range(0, 15), ::testing::Bool()),
                         [](const auto& info) {
                             return "Map_" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_Normal" : "_Simple");
                         });

}  // namespace
