/*
 * Sends a GameObject two messages and checks that only the one named in a MessageTween's function
 * field moves its target, here a different object from the one that gets the message.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/MessageTweens.h"

using namespace eng;

TEST(MessageTweens, AMessageMovesItsTargetAndOthersDoNothing) {
    World world;
    GameObject* target = GameObject::Create("Target");
    GameObject* director = GameObject::Create("Director");
    auto* tweens = director->AddComponent<MessageTweens>();
    MessageTween move;
    move.function = "Rise";
    move.target = target;
    move.position = Vector3{0, 4, 0};
    move.seconds = 0.5f;
    move.ease = Ease::Linear;
    tweens->moves = {move};
    world.RunFrames(1);  // wakes, so the message has a handler
    director->SendMessage("Elsewhere");
    // Twice the tween's length, so a wrongly started move would show.
    world.RunFor(1);
    EXPECT_FLOAT_EQ(target->transform().position().y, 0);
    director->SendMessage("Rise");
    world.RunFor(1);
    EXPECT_FLOAT_EQ(target->transform().position().y, 4);
}
