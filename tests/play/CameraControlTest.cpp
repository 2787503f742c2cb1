// The level camera: it eases toward the player's follow point while the level
// runs and back to the overview point otherwise.
#include "LevelFixture.h"

#include "play/CameraControl.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class CameraControlTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
        cam = GameObject::Create("Main Camera")->AddComponent<CameraControl>();
        follow = GameObject::Create("Follow");
        follow->transform().set_position({0, 0, 10});
        overview = GameObject::Create("Overview");
        overview->transform().set_position({10, 0, 0});
        SpawnPlayer({0, 100, 0});  // stands in for the level's player; the camera reads its flags
        player->gameObject().SetActive(false);
        cam->SetPoints(follow, overview);
    }
    Vector3 CamAt() const { return cam->transform().position(); }
    CameraControl* cam;
    GameObject *follow, *overview;
};

TEST_F(CameraControlTest, EachFrameClosesTheSameShareOfTheWayToItsPoint) {
    EXPECT_EQ(CamAt(), Vector3(10, 0, 0)) << "put on the overview point at once";
    player->IsLevelRunning = true;
    world->RunFrames(1);
    EXPECT_NEAR(CamAt().z, 10 * (5.0f / 60), 1e-3f) << "5 × 1/60 of the way, about 8.3 %";
    world->RunFrames(1, 0.25f);
    EXPECT_EQ(CamAt(), Vector3(0, 0, 10)) << "a long frame lands exactly";
}

TEST_F(CameraControlTest, TheOffsetShiftsOnlyTheFollowedPointAndAStoppedPlayerFreezesIt) {
    cam->offset = {0, 3, 0};
    world->RunFrames(1, 0.25f);
    EXPECT_EQ(CamAt(), Vector3(10, 0, 0)) << "not running: the overview point, without the offset";
    player->IsLevelRunning = true;
    world->RunFrames(1, 0.25f);
    EXPECT_EQ(CamAt(), Vector3(0, 3, 10));
    gc->gameStatue = GameState::End;
    world->RunFrames(1, 0.25f);
    EXPECT_EQ(CamAt(), Vector3(10, 0, 0)) << "after the level's end it goes back";

    player->CanMove = false;
    gc->gameStatue = GameState::Playing;
    world->RunFrames(1, 0.25f);
    EXPECT_EQ(CamAt(), Vector3(10, 0, 0)) << "a player that fell: the camera stays";
    player->CanMove = true;
    cam->isMove = false;
    world->RunFrames(1, 0.25f);
    EXPECT_EQ(CamAt(), Vector3(10, 0, 0));
}

TEST_F(CameraControlTest, ItsCameraKeepsTheCurrentPlayerInSight) {
    auto* view = GameObject::Create("View");
    auto* lens = view->AddComponent<eng::Camera>();
    view->AddComponent<CameraControl>();
    player->CanMove = false;  // even while the camera holds still
    world->RunFrames(1);
    EXPECT_EQ(lens->focus.get(), &player->gameObject());
    GameControl::curPlayer = nullptr;
    world->RunFrames(1);
    EXPECT_EQ(lens->focus.get(), nullptr);
}

}  // namespace
