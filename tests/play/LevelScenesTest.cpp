// Each authored level plays from its start to its goal: the controller starts
// it, the player drinks, the can appears, and a scripted player (kick held,
// jumps where the ground ends) brings the can to the goal. In simple mode the
// player alone gets there. Where the route rides a carrier, the run went
// across on it; a ring on the route is a prop the player runs through; a
// rainbow bridge over a gap was walked by the player and rolled by the can.
#include "LevelFixture.h"

#include "core/WinTrigger.h"
#include "data/ItemId.h"
#include "economy/Backpack.h"
#include "engine/physics/Rigidbody.h"
#include "play/Bubble.h"
#include "play/Fishhook.h"
#include "play/MovePlatform.h"
#include "play/MoveUpPlatform.h"
#include "play/PlayerCharacterController.h"
#include "play/SceneShadowControl.h"
#include "support/LevelScript.h"

namespace {

constexpr int kWhaleLevel = 14;

template <class T>
T* Named(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

// The raft and the lift were set off and stand at their stops; the bubble
// floated to its target; the balloon of level 1 went up; the tutorial's ring
// kept under the player.
void ExpectCarriedAcross(int level) {
    if (level == 0) {
        eng::GameObject* marker = eng::GameObject::Find("PlayerMarker");
        ASSERT_NE(marker, nullptr);
        const eng::Vector3 at = marker->transform().position(), p = GameControl::curPlayerObject->transform().position();
        EXPECT_NEAR(at.x, p.x, 1e-3f);
        EXPECT_NEAR(at.z, p.z, 1e-3f);
        EXPECT_EQ(at.y, 0) << "the tutorial's ring stays on the ground";
    } else if (level == 4) {
        MovePlatform* raft = Named<MovePlatform>("MovePlatform_4");
        ASSERT_NE(raft, nullptr);
        EXPECT_TRUE(raft->isActivated);
        EXPECT_FALSE(raft->isMoving);
        EXPECT_NEAR(raft->transform().position().z, raft->stopPosition.z, 0.2f);
    } else if (level == 5) {
        MoveUpPlatform* lift = Named<MoveUpPlatform>("MoveUpPlatform_5");
        ASSERT_NE(lift, nullptr);
        EXPECT_TRUE(lift->isActivated);
        EXPECT_FALSE(lift->isMoving);
        EXPECT_NEAR(lift->transform().position().y, lift->stopPosition.y, 1e-3f);
    } else if (level == 6) {
        Bubble* bubble = Named<Bubble>("WaterBubble_6");
        ASSERT_NE(bubble, nullptr);
        EXPECT_LT(eng::Vector3::Distance(bubble->transform().position(), bubble->targetPosition), 1e-3f);
    } else if (level == 1) {
        eng::GameObject* balloon = eng::GameObject::Find("GoalBalloon");
        ASSERT_NE(balloon, nullptr);
        EXPECT_GT(balloon->transform().position().y, 0.5f) << "the player's arrival set the balloon rising";
    } else if (level == 8) {
        eng::GameObject* ring = eng::GameObject::Find("Circle_0");
        ASSERT_NE(ring, nullptr);
        eng::Transform* whole = ring->transform().Find("Circle/Circle");
        eng::Transform* broken = ring->transform().Find("Circle/CircleBreak");
        ASSERT_TRUE(whole && broken);
        EXPECT_TRUE(whole->gameObject().activeSelf()) << "the ring is still whole";
        EXPECT_FALSE(broken->gameObject().activeSelf());
        EXPECT_EQ(ring->transform().Find("ScoreItem"), nullptr) << "the player ran through and took its jewel";
    }
}

// Watches, frame by frame, whether the player stands on a rainbow bridge's
// collider and whether the can rolls on it.
struct BridgeWatch {
    bool playerOn = false, canOn = false;
    static bool IsBridge(const eng::Collider* c) {
        const eng::Transform* parent = c ? c->transform().parent() : nullptr;
        return parent && c->gameObject().name() == "Collider" && parent->gameObject().name().starts_with("RainbowBridge");
    }
    void Step() {
        if (Player* p = GameControl::curPlayer.get(); p && p->PCC.get())
            playerOn = playerOn || IsBridge(p->PCC.get()->groundCollider());
        if (eng::GameObject* can = GameControl::curCanObject.get()) {
            auto hit = eng::Physics::Raycast(can->transform().position(), eng::Vector3::Down(), 0.4f, ~0,
                                             eng::QueryTriggers::Ignore);
            canOn = canOn || (hit && IsBridge(hit->collider));
        }
    }
};

class LevelScenes : public LevelFixture, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(LevelScenes, AScriptedRunReachesTheGoal) {
    const auto [level, normal] = GetParam();
    GameSettings::Get().LevelDifficulty = normal ? 1 : 0;
    MakeController(level);
    gc->gameStatue = GameState::End;
    gc->backpack().AddToCarriedById(1101000, 3);  // a cola to drink
    gc->StartCurrentLevel();
    testsupport::LevelScript script;
    BridgeWatch bridge;
    ASSERT_TRUE(RunUntil(
        [&] {
            script.Step();
            bridge.Step();
            return gc->gameStatue == GameState::End && GameControl::curPlayer;
        },
        60))
        << "Map_" << level << " did not end";
    WinTrigger* goal = WinTrigger::Instance();
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->playerArrived);
    EXPECT_EQ(goal->canArrived, normal);
    player = GameControl::curPlayer.get();
    // The whale's arrival wins in either mode; the can counts when it rode along.
    EXPECT_EQ(player->IsWin, normal || level == kWhaleLevel);
    EXPECT_GT(player->Score, 0);
    EXPECT_GT(gc->levelTotalScore, 0);
    EXPECT_GT(player->Hearts, 0);
    EXPECT_EQ(script.jumps > 0, level > 0) << "every level after the tutorial has a gap";
    ExpectCarriedAcross(level);
    if (level == 13) {
        EXPECT_TRUE(bridge.playerOn) << "the player crossed the gap on the rainbow bridge";
        EXPECT_EQ(bridge.canOn, normal) << "the can rolled over it too";
        for (const char* name : {"Rainbow_0", "Rainbow_1", "Rainbow_2"}) {
            eng::GameObject* pickup = eng::GameObject::Find(name);
            ASSERT_NE(pickup, nullptr) << name;
            eng::Transform* model = pickup->transform().Find("Modle");
            ASSERT_NE(model, nullptr) << name;
            EXPECT_FALSE(model->gameObject().activeSelf()) << name << " was reached and shrank away";
        }
    }
    // The level's shadow disc followed the player to the goal.
    SceneShadowControl* shadow = Named<SceneShadowControl>("SceneShadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->isFollowPlayer);
    EXPECT_LT(eng::Vector3::Distance(shadow->transform().position(), player->transform().position()), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelScenes, ::testing::Combine(::testing::Range(0, 15), ::testing::Bool()),
                         [](const auto& info) {
                             return "Map_" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_Normal" : "_Simple");
                         });

// Every level after the tutorial needs the player: left alone, the runner
// never reaches the goal.
class LevelWithoutInput : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LevelWithoutInput, IsNotWon) {
    const int level = GetParam();
    MakeController(level);
    gc->gameStatue = GameState::End;
    gc->backpack().AddToCarriedById(1101000, 3);
    gc->StartCurrentLevel();
    // It ends in a fall, or the runner stands waiting (for a raft, say) until the time is up.
    RunUntil([&] { return gc->gameStatue == GameState::End && GameControl::curPlayer; }, 90);
    WinTrigger* goal = WinTrigger::Instance();
    ASSERT_NE(goal, nullptr);
    EXPECT_FALSE(goal->playerArrived) << "Map_" << level << " was won with no input";
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelWithoutInput, ::testing::Range(1, 15),
                         [](const auto& info) { return "Map_" + std::to_string(info.param); });

// A can kicked from a little beside the route line can turn the wrong way at a
// bend (it keeps its sense of travel along the new line): at the first bend of
// level 7 it rolls off the outer edge, into the hook there.
class LevelHook : public LevelFixture {};

TEST_F(LevelHook, ACanRollingTheWrongWayAtTheBendIsHooked) {
    MakeController(7);
    LoadLevel("Map_7");
    SpawnPlayer();
    eng::GameObject* can = eng::GameObject::Instantiate(*world->assets().LoadTemplate("CokeCan_3"), {1.2f, 0.3f, 30},
                                                        eng::Quaternion::Identity());
    GameControl::curCanObject = can;
    can->GetComponent<eng::Rigidbody>()->set_velocity({5, 0, 0});
    Fishhook* hook = Named<Fishhook>("Fishhook_7");
    ASSERT_NE(hook, nullptr);
    eng::Ref<eng::GameObject> canRef(can);
    Run(0.6f);
    EXPECT_TRUE(hook->hasCaught);
    EXPECT_FALSE(GameControl::curCanObject);
    Run(0.6f);
    EXPECT_FALSE(canRef) << "reeled in and taken away";
    EXPECT_TRUE(gc->canMissedWarned);
}

}  // namespace
