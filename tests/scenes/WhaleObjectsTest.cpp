// The whale half's objects on level 14's own content, shown as the cut-scene
// would: an item is eaten once, by the mouth, and goes when the bite is done;
// a jellyfish near the whale turns its top away; a target scores once and
// boosts; a bomb costs hearts and points once; the goal takes the whale once;
// the run fails 200 past the goal (not before steering, not without a goal);
// the play buttons steer; the song draws its pitch; and a whale or a scene
// manager missing its parts says which and still gets on.
#include "core/PauseControl.h"
#include "core/WinTrigger.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "play/LevelFixture.h"
#include "play/SceneObjectPoolManager.h"
#include "scenes/whale/PlayerWhale.h"
#include "scenes/whale/WhaleItems.h"
#include "scenes/whale/WhaleSceneManager.h"

namespace {

// Returns null both when no object has the name and when the object lacks the component, so each
// test asserts on the result before using it.
template <class T>
T* Named(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

class WhaleObjects : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(14);
        LoadLevel("Map_14");
        SpawnPlayer();
        // The scene manager is looked up only after a frame has run, and the whale only after a
        // second frame with whaleItems active. Keep the frames between these steps.
        world->RunFrames(1);
        ASSERT_NE(WhaleSceneManager::Instance(), nullptr);
        WhaleSceneManager::Instance()->whaleItems->SetActive(true);
        world->RunFrames(1);
        whale = PlayerWhale::Instance();
        ASSERT_NE(whale, nullptr);
    }
    void TearDown() override {
        // draw is static and outlives the world, so a function set by one test would otherwise
        // still be in use in the next.
        PlayerWhale::draw = nullptr;
        LevelFixture::TearDown();
    }
    // The whale's collider on its child of that name.
    eng::Collider& Part(const char* name) {
        eng::Transform* t = whale->transform().Find(name);
        // GoogleTest's fatal assertions work only in functions that return void, so a missing part
        // aborts here instead of handing back a bad reference.
        if (!t || !t->gameObject().GetComponent<eng::Collider>()) std::abort();
        return *t->gameObject().GetComponent<eng::Collider>();
    }

    PlayerWhale* whale = nullptr;
};

TEST_F(WhaleObjects, AnItemIsEatenOnceByTheMouthAndGoesWhenTheBiteIsDone) {
    auto* fish = Named<WhaleEatItem>("Fish_6");
    ASSERT_NE(fish, nullptr);
    // The Ref turns false once the object is destroyed, which the wait at the end relies on. The
    // plain fish pointer would dangle by then.
    eng::Ref<eng::GameObject> fishObject(&fish->gameObject());
    // WhaleFind only notes the fish as something to eat: it enters eatTargetList, and the score is
    // untouched until the Eat part meets it.
    fish->OnTriggerEnter(Part("WhaleFind"));
    ASSERT_EQ(whale->eatTargetList.size(), 1u);
    Run(0.1f);
    EXPECT_TRUE(whale->animator->GetBool("Eat")) << "something to eat opens the mouth";
    const int score = player->Score;
    fish->OnTriggerEnter(Part("Body"));
    EXPECT_EQ(player->Score, score) << "only the mouth eats";
    fish->OnTriggerEnter(Part("Eat"));
    // The fish still exists at this second touch, because the bite is not done. A rise of 15
    // rather than 30 therefore shows that the repeat is ignored.
    fish->OnTriggerEnter(Part("Eat"));
    EXPECT_EQ(player->Score, score + 15) << "once";
    EXPECT_TRUE(fish->eaten);
    EXPECT_FALSE(fish->enabled());
    EXPECT_TRUE(whale->eatTargetList.empty());
    // The bite moves the fish from eatTargetList to eatList, where it stays until its object goes.
    // Both lists must end empty, or the whale would keep entries for a fish that no longer exists.
    ASSERT_EQ(whale->eatList.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !fishObject; }, 1)) << "gone when the bite is done";
    EXPECT_TRUE(whale->eatList.empty());
}

TEST_F(WhaleObjects, AJellyFishNearTheWhaleTurnsItsTopAwayAndFloats) {
    auto* near = Named<WhaleEatJellyFish>("JellyFish_0");
    auto* far = Named<WhaleEatJellyFish>("JellyFish_1");
    ASSERT_TRUE(near && far);
    // The whale is halted first, since one swimming on along z would close the gap of 10 during
    // the two seconds run below.
    whale->StopWhale();
    near->transform().set_position(whale->transform().position() + eng::Vector3{0, 0, 10});
    Run(2);
    // The jellyfish sits at +z from the whale, so turning away means its up vector leans toward
    // +z. A value above 0.8 puts it within about 37 degrees of that axis.
    EXPECT_GT(near->transform().up().z, 0.8f) << "its top away from the whale behind it";
    // While the animator is still blending, the state it is heading for is the next one, so either
    // answer counts.
    EXPECT_TRUE(near->animator->GetCurrentAnimatorStateInfo(0).IsName("Float") ||
                near->animator->GetNextAnimatorStateInfo(0).IsName("Float"));
    EXPECT_GT(far->transform().up().y, 0.999f) << "more than 40 away: still upright";
}

TEST_F(WhaleObjects, ATargetScoresOnceAndBoostsWithTrails) {
    auto* target = Named<PlayerWhaleTarget>("Target_1");
    ASSERT_NE(target, nullptr);
    eng::Ref<eng::GameObject> targetObject(&target->gameObject());
    const int score = player->Score;
    target->OnTriggerEnter(Part("Body"));
    target->OnTriggerEnter(Part("Eat"));
    EXPECT_EQ(player->Score, score + 15);
    // No frame has run since the touch, so the full boost time is still there and can be compared
    // exactly.
    EXPECT_EQ(whale->boostTime, PlayerWhale::kBoostTime);
    // The touches only set the score and the boost time. Frames have to pass before the target is
    // gone and the whale has switched its trails on.
    Run(0.5f);
    EXPECT_FALSE(targetObject);
    EXPECT_TRUE(whale->isBoosting);
    ASSERT_EQ(whale->trails.size(), 2u);
    for (const auto& t : whale->trails) {
        EXPECT_TRUE(t->emitting);
        // The trail time is a length of 15 divided by the speed, so the trail stays equally long
        // as the whale speeds up: at a speed of 15 it lasts 1 second, at 20 it lasts 0.75.
        EXPECT_NEAR(t->time, 15 / whale->moveSpeed, 0.05f);
    }
}

TEST_F(WhaleObjects, ABombCostsThreeHeartsAndTenPointsOnce) {
    auto* bomb = Named<WhaleBomb>("Bomb_0");
    ASSERT_NE(bomb, nullptr);
    // Known starting values make the sums exact: 5 + 0 hearts less 3 leaves 2, and 50 points less
    // 10 leaves 40. A second hit counted from the Eat part would leave 30 points.
    player->Score = 50;
    player->Hearts = 5;
    player->ExtraHearts = 0;
    bomb->OnTriggerEnter(Part("Body"));
    bomb->OnTriggerEnter(Part("Eat"));
    EXPECT_EQ(player->Hearts + player->ExtraHearts, 2);
    EXPECT_EQ(player->Score, 40);
    EXPECT_EQ(gc->gameStatue, GameState::Playing) << "hearts are left";
    EXPECT_NE(SceneObjectPoolManager::Instance()->objectPool.GetPool(WhaleBomb::kEffect), nullptr);
}

TEST_F(WhaleObjects, TheGoalTakesTheWhaleOnce) {
    WinTrigger* goal = WinTrigger::Instance();
    ASSERT_NE(goal, nullptr);
    goal->OnObjectEntered(Part("Body").gameObject(), &whale->gameObject());
    EXPECT_TRUE(goal->playerArrived);
    EXPECT_FALSE(goal->canArrived) << "no can in the bubble";
    EXPECT_TRUE(player->IsWin);
    EXPECT_FALSE(whale->isSwimming);
    EXPECT_FALSE(whale->IsInvoking("RandomPlaySound"));
    EXPECT_EQ(gc->gameStatue, GameState::End);
    EXPECT_EQ(GameData::Get().Levels[14].ClearCount, 1) << "the result at once";
    // The first entry ended the game. Playing is restored so that the second entry is not turned
    // away just for that, and the unchanged count shows the goal's own once-only rule.
    gc->gameStatue = GameState::Playing;
    goal->OnObjectEntered(Part("Eat").gameObject(), &whale->gameObject());
    EXPECT_EQ(GameData::Get().Levels[14].ClearCount, 1) << "once";
}

TEST_F(WhaleObjects, PastTheGoalTheRunFailsOnceSteeringHasStarted) {
    struct Case {
        const char* what;
        bool controlStarted;
        float beyond;
        bool fails;
    } cases[] = {
        {"201 past", true, 201, true},
        {"199 past", true, 199, false},
        {"before steering", false, 300, false},
    };
    const float goalZ = WinTrigger::Instance()->transform().position().z;
    for (const Case& c : cases) {
        // A failing case leaves the game at End and the whale not swimming, so both are put back
        // before each case. Without this, the cases after the first would start from its result.
        gc->gameStatue = GameState::Playing;
        whale->isSwimming = true;
        whale->controlStarted = c.controlStarted;
        whale->transform().set_position({0, 20, goalZ + c.beyond});
        // One frame moves the whale only a fraction of a unit, so the 199 case stays short of the
        // limit of 200.
        world->RunFrames(1);
        EXPECT_EQ(gc->gameStatue == GameState::End, c.fails) << c.what;
        EXPECT_EQ(!whale->isSwimming, c.fails) << c.what;
    }
    gc->gameStatue = GameState::Playing;
    whale->isSwimming = true;
    // This comes last because the cases above need the goal. It is destroyed at once rather than
    // at the end of a frame, so the next frame already runs without it, and 500 past the old spot
    // must then not fail the run.
    eng::GameObject::DestroyImmediate(&WinTrigger::Instance()->gameObject());
    whale->controlStarted = true;
    whale->transform().set_position({0, 20, goalZ + 500});
    world->RunFrames(2);
    EXPECT_EQ(gc->gameStatue, GameState::Playing) << "without a goal the check is skipped";
}

TEST_F(WhaleObjects, ThePlayButtonsSteerTheWhale) {
    PauseControl& buttons = gc->pause();
    buttons.OnKickDown();
    EXPECT_TRUE(whale->isUp);
    // Jump is pressed while kick is still held, so both flags are set together. The buttons don't
    // cancel each other; the steering step decides which one wins.
    buttons.OnJumpDown();
    EXPECT_TRUE(whale->isDown);
    buttons.OnJumpUp();
    buttons.OnKickUp();
    EXPECT_FALSE(whale->isUp || whale->isDown);
    gc->gameStatue = GameState::End;
    buttons.OnJumpDown();
    EXPECT_FALSE(whale->isDown) << "jump steers only while Playing";
    buttons.OnKickDown();
    EXPECT_TRUE(whale->isUp) << "kick at any time";
    EXPECT_FALSE(player->IsRoutineRunning("KickRepeat")) << "the runner is not kicked";
}

TEST_F(WhaleObjects, TheSongDrawsItsPitchAndRepeats) {
    // The midpoint replaces the random draw, so the pitch is predictable: (0.8 + 1.15) / 2 =
    // 0.975. The song is then called directly rather than waited for.
    PlayerWhale::draw = [](float min, float max) { return (min + max) / 2; };
    EXPECT_TRUE(whale->IsInvoking("RandomPlaySound"));
    whale->RandomPlaySound();
    EXPECT_FLOAT_EQ(whale->sound->pitch(), (0.8f + 1.15f) / 2);
    whale->StopWhale();
    EXPECT_FALSE(whale->IsInvoking("RandomPlaySound"));
    EXPECT_EQ(whale->animator->speed(), 0);
}

// A fixture of its own, because the SetUp of WhaleObjects loads the level with its complete whale,
// while this test needs objects with nothing attached.
class WhaleParts : public LevelFixture {};

TEST_F(WhaleParts, MissingPartsAreNamedAndTheWhaleStillGetsOn) {
    MakeController(14);
    eng::GameObject* bare = eng::GameObject::Create("BareWhale");
    PlayerWhale* w = bare->AddComponent<PlayerWhale>();
    eng::GameObject* scene = eng::GameObject::Create("BareScene");
    WhaleSceneManager* m = scene->AddComponent<WhaleSceneManager>();
    world->RunFrames(2);
    for (const char* name : {"Animator is null", "AudioSource is null", "Rigidbody is null", "CameraPosition is null",
                             "whaleItems is null", "timeline1 is null", "timelineBubble is null", "boomSound is null",
                             "jellyFishModle is null"})
        EXPECT_TRUE(eng::Log::Contains(name)) << name;
    EXPECT_TRUE(w->controlStarted) << "no camera move to wait for";
    // Steering, the song and the bubble move are each used with their parts missing. The test
    // passes only if none of them stops the run.
    w->isUp = true;
    Run(0.5f);
    w->RandomPlaySound();
    m->OnBubbleMove();
    // Long enough for the intro routine to finish even though its timelines are absent; one
    // waiting on a missing timeline would still be running.
    Run(14);
    EXPECT_FALSE(m->IsRoutineRunning("WhaleIntro")) << "the intro ran to its end";
}

}  // namespace
