/*
 * Holds the up key for a second of game time to check that the mover carries its body forward,
 * then switches the object off to see the body left kinematic.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/physics/Rigidbody.h"
#include "play/PlayerMovement.h"

class DemoMoverTest : public LevelFixture {};

TEST_F(DemoMoverTest, TestMoverDrivesItsBodyByTheAxesAndLeavesItKinematicWhenOff) {
    eng::GameObject* go = eng::GameObject::Create("Tank");
    eng::Rigidbody* rb = go->AddComponent<eng::Rigidbody>();
    rb->set_useGravity(false);
    auto* mover = go->AddComponent<Complete::PlayerMovement>();
    world->RunFrames(1);
    EXPECT_EQ(mover->m_MovementAxisName, "Vertical");
    eng::Input::SetKey(eng::KeyCode::UpArrow, true);
    world->RunFor(1, kFrame);
    eng::Input::SetKey(eng::KeyCode::UpArrow, false);
    world->RunFrames(2);
    // One second at speed 12 gives 12 units; the 0.6 leaves room for starting and stopping.
    EXPECT_NEAR(go->transform().position().z, 12, 0.6f);
    go->SetActive(false);
    EXPECT_TRUE(rb->isKinematic());
}
