// Sprites from the "UI" atlas, and the manager's pools of interface templates.
#include <gtest/gtest.h>

#include <set>

#include "HubFixture.h"
#include "data/ItemId.h"
#include "data/ItemRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlases.h"
#include "play/PoolObjectControl.h"
#include "support/TempAssets.h"

using eng::GameObject;

namespace {
// Fixture for both subjects: each test gets a hub from MakeHub() and talks to its manager through
// ui. Sprite and pool requests are made first and judged after world.RunFrames, since loads are
// answered in later frames.
class SpritesAndPoolsTest : public HubFixture {
protected:
    SpritesAndPoolsTest() : ui(MakeHub()) {}
    eng::Image* NewImage() {
        return GameObject::Create("Icon", ui.TempRoot)->AddComponent<eng::Image>();
    }
    // Gives "" when the image has no sprite, so names can be compared without a null check. Where
    // it matters that nothing at all is shown, tests look at activeSprite() itself.
    static std::string Shown(const eng::Image* img) {
        const eng::Sprite* s = img->activeSprite();
        return s ? s->name : "";
    }
    UIManager& ui;
};
}  // namespace

TEST_F(SpritesAndPoolsTest, SpritesComeFromTheAtlasWithNoTextureForGaps) {
    struct Case {
        const char* sprite;
        const char* shown;
    };
    // An empty name and an unknown name end alike: the atlas exists but has no such sprite, so its
    // NoTexture sprite is shown.
    for (const Case& c : {Case{"JumpImage", "JumpImage"}, Case{"", "NoTexture"},
                          Case{"NoSuchSprite", "NoTexture"}}) {
        eng::Image* img = NewImage();
        ui.SetSprite("UI", img, c.sprite);
        world.RunFrames(2);
        EXPECT_EQ(Shown(img), c.shown) << c.sprite;
    }
}

// The second request comes while the first one's load is still pending, so each must keep its own
// image and sprite name until the atlas arrives.
TEST_F(SpritesAndPoolsTest, TwoRequestsBeforeTheAtlasLoadedBothArrive) {
    eng::Image* a = NewImage();
    eng::Image* b = NewImage();
    ui.SetSprite("UI", a, "KickImage");
    ui.SetSprite("UI", b, "JumpImage");
    EXPECT_EQ(Shown(a), "") << "nothing until the atlas has loaded";
    world.RunFrames(2);
    EXPECT_EQ(Shown(a), "KickImage");
    EXPECT_EQ(Shown(b), "JumpImage");
    eng::Image* c = NewImage();
    ui.SetSprite("UI", c, "KickImage");
    EXPECT_EQ(Shown(c), "KickImage") << "cached: at once";
}

TEST_F(SpritesAndPoolsTest, SpriteIdZeroClearsTheImageAndTheLatestCallWins) {
    eng::Image* img = NewImage();
    // The item's number, written in digits, is the name of the sprite.
    ui.SetItemSprite(img, 1000000);
    world.RunFrames(2);
    EXPECT_EQ(Shown(img), "1000000");
    ui.SetItemSprite(img, 0);
    EXPECT_EQ(img->activeSprite(), nullptr) << "an empty slot shows nothing, not NoTexture";

    // A load still on its way does not undo a later call.
    eng::Image* late = NewImage();
    ui.SetSprite("Other", late, "X");  // an atlas not cached yet
    ui.SetItemSprite(late, 0);
    // Enough frames for the load to answer; the image was cleared after the request, so it must
    // still be empty.
    world.RunFrames(3);
    EXPECT_EQ(late->activeSprite(), nullptr);
}

TEST_F(SpritesAndPoolsTest, ALoadForADestroyedImageIsDropped) {
    eng::Image* img = NewImage();
    ui.SetSprite("Missing", img, "X");
    // Destroyed before any frame runs, so the load's answer finds its image gone.
    GameObject::Destroy(&img->gameObject());
    world.RunFrames(3);  // nothing to crash on
    eng::Image* kept = NewImage();
    ui.SetSprite("Missing", kept, "X");
    world.RunFrames(3);
    // Unlike a gap in a loaded atlas, a missing atlas does not bring up NoTexture.
    EXPECT_EQ(kept->activeSprite(), nullptr) << "an atlas that does not exist changes nothing";
}

// Every icon an item can ask for is in the atlas.
TEST_F(SpritesAndPoolsTest, TheUiAtlasHasAnIconForEveryItem) {
    const eng::SpriteAtlas* atlas = world.GetSystem<eng::SpriteAtlases>()->Get("UI");
    ASSERT_NE(atlas, nullptr);
    // The ranges are walked number by number, so they may hold ids without an icon; those drop out
    // at the icon check below.
    std::set<int> ids;
    for (int id = 2000000; id <= 2001002; ++id) ids.insert(id);
    for (int id = 2200000; id <= 2200015; ++id) ids.insert(id);
    for (int id = 3000001; id <= 3100009; ++id) ids.insert(id);
    for (int id = 4000001; id <= 4000100; ++id) ids.insert(id);
    for (int brand = 0; brand <= 2; ++brand)
        for (int grade = 0; grade <= 2; ++grade)
            ids.insert(ItemId::MakeColaId(brand, 0, 1, 0, grade, 0));
    int checked = 0;
    for (int id : ids) {
        const int icon = ItemRecord::CreateItem(id, 1).IconId;
        // Icon 0 means nothing to draw, as in SetItemSprite, so no sprite is looked up.
        if (icon == 0) continue;
        ++checked;
        EXPECT_TRUE(atlas->GetSprite(std::to_string(icon))) << "item " << id << " icon " << icon;
    }
    // Keeps the test from passing on an empty run: at least 51 ids must have had an icon.
    EXPECT_GT(checked, 50);
    for (const char* name : {"JumpImage", "KickImage", "NoTexture"})
        EXPECT_TRUE(atlas->GetSprite(name)) << name;
}

TEST_F(SpritesAndPoolsTest, TheFourInterfacePoolsAreMadeUnderTheirRoots) {
    struct Case {
        const char* pool;
        UiRef<eng::Transform>& root;
        // Idle objects the pool should hold once the hub is ready, before anything is spawned.
        int made;
    };
    const Case cases[] = {{"Tips", ui.TipsRoot, 2},
                          {"AddScore", ui.AddScoreTextRoot, 2},
                          {"HeartItem", ui.TempRoot, 16},
                          {"OilAddText", ui.OilFloatTextRoot, 3}};
    for (const Case& c : cases) {
        TemplatePool* pool = ui.pools().GetPool(c.pool);
        ASSERT_NE(pool, nullptr) << c.pool;
        EXPECT_EQ(pool->IdleCount(), c.made) << c.pool;
        EXPECT_NE(pool->templateObject()->GetComponent<PoolObjectControl>(), nullptr) << c.pool;
        GameObject* one = pool->Spawn();
        EXPECT_EQ(one->transform().parent(), c.root.get()) << c.pool;
        // Given back, so the pool ends the case with the objects it started with.
        pool->Despawn(one);
    }
}

TEST_F(SpritesAndPoolsTest, APathIsPooledOnceUnlessAskedForAgainBeforeItLoaded) {
    const size_t pools = ui.pools().Count();
    ui.RegisterPool("Tips", "UI/Tips", ui.TipsRoot, 1);
    // A second pool would appear only after its load, so the count is compared after some frames.
    world.RunFrames(3);
    EXPECT_EQ(ui.pools().Count(), pools) << "the path has its pool";

    ui.RegisterPool("Banner", "UI/MissCanText", ui.FloatTextRoot, 1);
    // Neither load has finished, so neither request can find an existing pool, and each adds its
    // own under the same name.
    ui.RegisterPool("Banner", "UI/MissCanText", ui.FloatTextRoot, 2);
    world.RunFrames(3);
    EXPECT_EQ(ui.pools().Count(), pools + 2) << "both loads were on their way";
    // The first pool was made with 1 object and the second with 2, so an idle count of 1 tells
    // which one the lookup returned.
    EXPECT_EQ(ui.pools().GetPool("Banner")->IdleCount(), 1) << "lookups find the first";
    // Now the path has a pool, so this request adds none and the count stays at pools + 2.
    ui.RegisterPool("Banner", "UI/MissCanText", ui.FloatTextRoot, 2);
    world.RunFrames(3);
    EXPECT_EQ(ui.pools().Count(), pools + 2);
}
