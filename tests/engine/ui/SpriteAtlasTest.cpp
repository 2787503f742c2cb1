/*
 * Writes an atlas file into temporary assets and follows its sprites from SpriteAtlases, by direct
 * and delayed loads, into an Image built from JSON. The fixture supplies the world, the files and
 * the atlas system for all three tests, and each test asks for the atlas by its name "UI".
 */
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/assets/LoadContext.h"
#include "engine/assets/ObjectLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlases.h"
#include "support/TempAssets.h"

using namespace eng;

namespace {
class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() {
        files.Write("data", "atlases/UI", R"({"sprites": [{"name": "JumpImage", "size": [128, 96]},
                                                          {"name": "NoTexture", "size": [64, 64]}]})");
    }
    World world;
    testsupport::TempAssets files;
    // Taken from world, so it must be declared after it; members are initialised in the order of
    // declaration.
    SpriteAtlases& atlases = *world.GetSystem<SpriteAtlases>();
};
}  // namespace

TEST_F(SpriteAtlasTest, SpritesComeFromTheAtlasDataAndMissingOnesAreNone) {
    const SpriteAtlas* ui = atlases.Get("UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetSprite("JumpImage"), (Sprite{"UI", "JumpImage", {128, 96}}));
    EXPECT_FALSE(ui->GetSprite("1000001").has_value());
    EXPECT_FALSE(ui->GetSprite("").has_value());
    EXPECT_EQ(atlases.Get("Icons"), nullptr);
    EXPECT_TRUE(Log::Contains("sprite atlas 'Icons' does not exist"));
}

TEST_F(SpriteAtlasTest, AsyncLoadsArriveOnALaterFrameAlsoForAtlasesMadeInCode) {
    SpriteAtlas pets("Pets");
    pets.Add("Cat", {32, 32});
    atlases.Register(pets);
    const SpriteAtlas* gotPets = nullptr;
    const SpriteAtlas* gotUi = nullptr;
    bool missingDone = false;
    atlases.LoadAsync("Pets", [&](const SpriteAtlas* a) { gotPets = a; });
    atlases.LoadAsync("UI", [&](const SpriteAtlas* a) { gotUi = a; });
    // A missing atlas still calls back, with null, so a waiting caller is not left hanging.
    atlases.LoadAsync("Nope", [&](const SpriteAtlas* a) { missingDone = a == nullptr; });
    // Even an atlas that is already registered is not handed over inside LoadAsync.
    EXPECT_EQ(gotPets, nullptr);
    world.RunFrames(2);
    // Stops the test here on null, since the next line dereferences it.
    ASSERT_NE(gotPets, nullptr);
    EXPECT_TRUE(gotPets->GetSprite("Cat").has_value());
    ASSERT_NE(gotUi, nullptr);
    EXPECT_TRUE(atlases.IsLoaded("UI"));
    EXPECT_TRUE(missingDone);
}

TEST_F(SpriteAtlasTest, ImageReadsItsSpriteAndFillAndShowsTheOverrideFirst) {
    LoadContext ctx("test");
    // The fill amount of 1.5 is beyond the range; it does not fail the build but is clamped to 1.
    GameObject* go = ObjectLoader::Build(nlohmann::json::parse(R"({"name": "EnergyFiledImage", "components": [
        {"type": "Image", "atlas": "UI", "sprite": "JumpImage", "imageType": "Filled",
         "fillMethod": "Radial", "fillAmount": 1.5, "raycastTarget": false}]})"), nullptr, ctx);
    ASSERT_NE(go, nullptr) << (ctx.errors().empty() ? "" : ctx.errors()[0]);
    auto* img = go->GetComponent<Image>();
    EXPECT_EQ(img->activeSprite()->name, "JumpImage");
    EXPECT_EQ(img->type(), Image::Type::Filled);
    EXPECT_EQ(img->fillMethod(), Image::FillMethod::Radial);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    EXPECT_FALSE(img->raycastTarget());
    img->set_overrideSprite(atlases.Get("UI")->GetSprite("NoTexture"));
    EXPECT_EQ(img->activeSprite()->name, "NoTexture");
    img->set_fillAmount(-2);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0);

    LoadContext bad("bad");
    // Unlike a number out of range, an unknown enum name makes the whole build return null, and
    // the first error names the field and the value.
    EXPECT_EQ(ObjectLoader::Build(nlohmann::json::parse(R"({"components": [{"type": "Image", "fillMethod": "Spiral"}]})"),
                                  nullptr, bad),
              nullptr);
    EXPECT_NE(bad.errors().at(0).find("'fillMethod' has an unknown value \"Spiral\""), std::string::npos);
}
