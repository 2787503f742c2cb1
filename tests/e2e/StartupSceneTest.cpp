// The game as the binary starts it: the logo scene, the hub loading behind it,
// and the hand-over after the logo's two seconds and its fade.
#include <filesystem>

#include "core/HubModels.h"
#include "core/MainScene.h"
#include "support/GameFixture.h"

namespace {

class StartupSceneTest : public GameFixture {};

TEST_F(StartupSceneTest, TheLogoHandsOverToTheHubAfterItsGate) {
    ASSERT_TRUE(GameBoot::Boot(GameBoot::kStartScene));
    auto active = [] { return eng::World::Current().scenes().activeSceneName(); };
    EXPECT_EQ(active(), "LogoScene");

    Run(1.9f);
    EXPECT_EQ(active(), "LogoScene");
    EXPECT_EQ(GameControl::Instance(), nullptr);
    // The logo does no save or settings work: the hub does.
    EXPECT_FALSE(std::filesystem::exists(SaveConfig::Get().SavePath()));
    EXPECT_FALSE(std::filesystem::exists(SaveConfig::Get().SettingsPath()));
    eng::GameObject* cell = eng::GameObject::Find("LogoCanvas/LogoGrid/Cell0_1");
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->GetComponent<eng::RawImage>()->color().a, 1.0f)
        << "the first diagonal is in";

    ASSERT_TRUE(RunUntil([&] { return active() == "MainScene"; }, 1.5f));
    EXPECT_EQ(eng::GameObject::Find("LogoCanvas"), nullptr);
    ASSERT_TRUE(RunUntil(
        [] { return GameControl::Instance() && GameControl::Instance()->startup().completed(); },
        1));
    EXPECT_NE(MainScene::Instance(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(SaveConfig::Get().SavePath()))
        << "the hub made the new game";
    EXPECT_TRUE(Active("DefaultModles"));
    EXPECT_TRUE(Active("StartGameBtn"));
}

}  // namespace
