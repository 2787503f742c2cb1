// A player's first session: a new game, the map, level 1 to its goal, the
// result panel, the next level, and what the save file holds afterwards.
#include "support/GameFixture.h"

#include "core/LevelEnd.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

class LevelRunTest : public GameFixture {
protected:
    // The level's score items and can stand in for level play: the score items
    // add to the level total when they start, the player collects the points,
    // and the can rolls through the goal ahead of the player.
    void PlayToTheGoal(int score, int total) {
        gc().levelTotalScore = total;
        player()->Score = score;
        eng::GameObject* can = eng::GameObject::Create("CokeCan");
        can->set_tag("CokeCan");
        can->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
        can->AddComponent<eng::SphereCollider>();
        GameControl::curCanObject = can;
        const eng::Vector3 goal = eng::GameObject::Find("Goal")->transform().position();
        can->transform().set_position(goal);
        Run(0.1f);
        GameControl::curPlayerObject->transform().set_position(goal);
        player()->moveTargetList.clear();  // at the goal the route is done: it stands
        Run(0.1f);
    }
    int LevelField(int level, int index) {
        const auto rows = FileOnDisk().Get<eng::IntArrayList>("LevelData");
        for (const auto& row : *rows)
            if (row[0] == level) return row[index];
        return -1;
    }
};

TEST_F(LevelRunTest, NewGameToTheGoalOfLevelOneAndOnToLevelTwo) {
    Boot();
    EXPECT_TRUE(gc().isFirstLoginToday);
    EXPECT_EQ(GameSettings::Get().GameDay, 1);
    CarryCola();

    EnterLevelFromMap(1);
    EXPECT_TRUE(Active("LoadingPanel"));
    // The player stands where the level put it: at most a physics step or two on
    // toward the route while it lands, before it has control and runs off.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameControl::curPlayerObject); }));
    const eng::Vector3 birth = eng::GameObject::Find("PlayerBirthPosition")->transform().position();
    EXPECT_LT(eng::Vector3::Distance(GameControl::curPlayerObject->transform().position(), birth), 0.05f);
    ASSERT_TRUE(WaitForControl());
    EXPECT_EQ(gc().gameStatue, GameState::Playing);
    EXPECT_EQ(GameControl::curSceneName, "Map_1");
    EXPECT_TRUE(Active("GamingUI"));
    EXPECT_FALSE(Active("MainUI"));
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_EQ(ui().StopTouchCount(), 0);
    EXPECT_TRUE(eng::Log::Contains("统计: Level1 Enter"));

    PlayToTheGoal(100, 100);
    EXPECT_TRUE(player()->IsWin);
    EXPECT_EQ(gc().gameStatue, GameState::End);
    EXPECT_FALSE(Active("GameResultPanel"));
    ASSERT_TRUE(RunUntil([] { return Active("GameResultPanel"); }, 8));
    Run(0.5f);

    EXPECT_EQ(TextOf(ui().ScoreResult), "100");
    EXPECT_EQ(TextOf(ui().ScoreEva), "完美！");
    EXPECT_EQ(TextOf(ui().CanWinResult), "到达终点");
    EXPECT_EQ(TextOf(ui().CanWinEva), "+200金币");
    EXPECT_EQ(TextOf(ui().CoinResult), "+400");
    EXPECT_EQ(TextOf(ui().RewardResult), "+1");
    EXPECT_TRUE(ui().ResultNextBtn.get()->interactable());
    EXPECT_TRUE(eng::Log::Contains("统计: Level1 Finish"));

    // What a restarted game would read.
    EXPECT_EQ((*FileOnDisk().Get<eng::IntArrayList>("PlayerData"))[0][1], 400);
    const auto pack = *FileOnDisk().Get<eng::IntArrayList>("PackageItems");
    EXPECT_NE(std::find(pack.begin(), pack.end(), std::vector<int>{2200001, 1}), pack.end());
    EXPECT_EQ(LevelField(1, 1), 2);  // best grade: perfect
    EXPECT_EQ(LevelField(1, 3), 1);  // passed
    EXPECT_EQ(LevelField(1, 4), 1);  // one clear

    ASSERT_TRUE(Click("ResultNextBtn", 0.1f));
    ASSERT_TRUE(WaitForControl());
    EXPECT_EQ(gc().curMapPage, 2);
    EXPECT_EQ(GameControl::curSceneName, "Map_2");
    EXPECT_FALSE(Active("GameResultPanel"));
    EXPECT_NE(LevelField(3, 2), 1);  // level 3 still locked

    PlayToTheGoal(60, 100);
    ASSERT_TRUE(RunUntil([] { return Active("GameResultPanel"); }, 8));
    // Level 2 is below level 5, so any finished run opens level 3.
    EXPECT_EQ(LevelField(3, 2), 1);
    EXPECT_EQ(TextOf(ui().CoinResult), "+240");
    EXPECT_EQ((*FileOnDisk().Get<eng::IntArrayList>("PlayerData"))[0][1], 640);
}

}  // namespace
