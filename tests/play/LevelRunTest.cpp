// Every level is won by the scripted player (tests/support/LevelScript.h) in
// both modes: in normal mode the can reaches the goal, in simple mode the
// player does.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "LevelFixture.h"
#include "core/WinTrigger.h"
#include "support/LevelScript.h"

namespace {

class LevelRunTest : public LevelFixture, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(LevelRunTest, TheScriptedRunWins) {
    const auto [level, normal] = GetParam();
    // Set before the level is loaded and the player started, so both begin in the chosen mode.
    GameSettings::Get().LevelDifficulty = normal ? 1 : 0;
    LoadLevel("Map_" + std::to_string(level));
    Player& p = SpawnPlayer();
    p.StartLevelStart();
    WinTrigger* goal = eng::GameObject::FindObjectOfType<WinTrigger>();
    ASSERT_TRUE(goal);
    testsupport::LevelScript script;
    bool won = false;
    // At most 5400 frames of 1/60 s, which is 90 s of game time; a win ends the loop early.
    for (int f = 0; f < 60 * 90 && !won; ++f) {
        world.Tick(kFrame);
        script.Step();
        won = normal ? p.IsWin : goal->playerArrived;
    }
    // The can's z is printed as -1 when there is no current can, so that value may mean a missing
    // can and not a place.
    EXPECT_TRUE(won) << "player at " << p.transform().position().x << ", " << p.transform().position().y << ", "
                     << p.transform().position().z << "; can "
                     << (GameControl::curCanObject ? GameControl::curCanObject->transform().position().z : -1.0f);
}

// Gives names such as Map_3_Normal, which must differ for each pair of parameters.
std::string Name(const testing::TestParamInfo<std::tuple<int, bool>>& info) {
    return "Map_" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_Normal" : "_Simple");
}

// Range leaves out its upper end: maps 0 to 14 in two modes make 30 runs.
INSTANTIATE_TEST_SUITE_P(Levels, LevelRunTest, testing::Combine(testing::Range(0, 15), testing::Bool()), Name);

}  // namespace
