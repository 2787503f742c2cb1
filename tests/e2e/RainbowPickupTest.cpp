// The rainbow pickup in a running game: its model faces the main camera, and
// when it is reached the model shrinks away with the rainbow sound.
#include "engine/anim/LookAtConstraint.h"
#include "engine/render/Camera.h"
#include "scenes/rainbow/RainbowControl.h"
#include "support/GameFixture.h"

namespace {
class RainbowPickupTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
};
}  // namespace

TEST_F(RainbowPickupTest, ItFacesTheCameraAndShrinksAwayWithItsSoundWhenReached) {
    ASSERT_NE(eng::Camera::main(), nullptr);
    eng::GameObject* pickup = eng::GameObject::Create("RainBow");
    eng::GameObject* model = eng::GameObject::Create("Modle");
    model->transform().SetParent(&pickup->transform(), false);
    auto* look = model->AddComponent<eng::LookAtConstraint>();
    look->sources.push_back({pickup, 1});  // an authored source, replaced by the camera
    look->constraintActive = false;
    pickup->AddComponent<RainbowControl>();
    ASSERT_EQ(look->sources.size(), 1u);
    EXPECT_EQ(look->sources[0].source.get(), &eng::Camera::main()->gameObject());
    EXPECT_TRUE(look->constraintActive);

    pickup->GetComponent<RainbowControl>()->Fire();
    EXPECT_TRUE(eng::Log::Contains("播放: RainbowSound"));
    Run(0.3f);
    EXPECT_TRUE(model->activeSelf());
    Run(0.4f);
    EXPECT_FALSE(model->activeSelf());
}
