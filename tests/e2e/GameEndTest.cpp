// The story's end: the credits rise, and only when they have the close button
// fades in.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "ui/GameEndMoveUp.h"

namespace {
// Boots the game before the test, so the end panel is opened by the running game controller and
// time passes through Run. The test measures the credits' speed, waits until they report their
// end, then follows the close button's alpha up to full and closes the panel with a click.
class GameEndTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
};
}  // namespace

TEST_F(GameEndTest, TheCloseButtonFadesInWhenTheCreditsHaveRisen) {
    gc().ShowGameEndPanel();
    auto* credits = ui().GameEndUI.gameObject()->GetComponentInChildren<GameEndMoveUp>();
    ASSERT_NE(credits, nullptr);
    EXPECT_FALSE(Active("GameEndlCloseBtn"));
    // Holding the invisible touch area doubles the speed.
    auto* line = credits->moveUpItemList.at(0).get();
    for (bool held : {false, true}) {
        if (held) { ASSERT_TRUE(eng::UiDriver::Press("HubCanvas/GameEndUI/GameEndTouchArea")); }
        const float from = line->anchoredPosition().y;
        Run(1);
        // The distance covered in one second is the speed: about 100 units when free and 200 when
        // held, give or take 4.
        EXPECT_NEAR(line->anchoredPosition().y - from, held ? 200 : 100, 4)
            << (held ? "held" : "not held");
    }
    // The loop's second pass left the touch area pressed, so it is let go before the wait for the
    // end.
    ASSERT_TRUE(eng::UiDriver::Release("HubCanvas/GameEndUI/GameEndTouchArea"));
    ASSERT_TRUE(RunUntil([credits] { return credits->hasEnded(); }, 30));
    ASSERT_TRUE(Active("GameEndlCloseBtn"));
    auto* group = ui().GameEndlCloseBtn.gameObject()->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha(), 0.1f) << "from transparent";
    Run(1);
    EXPECT_GT(group->alpha(), 0.3f) << "fading in";
    EXPECT_LT(group->alpha(), 1);
    Run(1.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    ASSERT_TRUE(Click("GameEndlCloseBtn"));
    EXPECT_FALSE(Active("GameEndUI"));
}
