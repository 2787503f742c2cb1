// The clouds behind the play screen in a level: they drift with the running
// player (or the whale), stand still without either, and wrap in strip order.
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "ui/BackgroundCloudUI.h"

namespace {

class CloudStripTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BootIntoLevel(1);
        strip = eng::GameObject::FindObjectOfType<BackgroundCloudUI>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->targetList.size(), 5u);
    }
    void TearDown() override {
        BackgroundCloudUI::WhaleSpeed() = nullptr;
        GameFixture::TearDown();
    }
    eng::RectTransform& Cloud(size_t i) { return *strip->targetList.at(i).get(); }
    float X(size_t i) { return Cloud(i).anchoredPosition().x; }
    void SetX(size_t i, float x) {
        Cloud(i).set_anchoredPosition({x, Cloud(i).anchoredPosition().y});
    }

    BackgroundCloudUI* strip = nullptr;
};

}  // namespace

TEST_F(CloudStripTest, TheCloudsDriftWithThePlayerOrTheWhaleAndStandStillWithNeither) {
    struct Case {
        const char* what;
        bool playerRuns;
        std::optional<float> whale;
        float factor;  // of moveSpeed, per second
    };
    const float run = player()->origMoveSpeed;
    for (const Case& c : {Case{"the running player", true, std::nullopt, run},
                          Case{"the player first, whale or not", true, 6.0f, run},
                          Case{"the whale at half its speed", false, 6.0f, 3},
                          Case{"neither", false, std::nullopt, 0}}) {
        player()->HasControl = c.playerRuns;
        BackgroundCloudUI::WhaleSpeed() = [w = c.whale] { return w; };
        SetX(2, 600);
        Run(0.5f);
        EXPECT_NEAR(600 - X(2), 0.5f * strip->moveSpeed * c.factor,
                    strip->moveSpeed * c.factor / 30 + 1e-3f)
            << c.what;
    }
    player()->HasControl = true;
    BackgroundCloudUI::WhaleSpeed() = nullptr;
    gc().gameStatue = GameState::End;
    SetX(2, 600);
    Run(0.5f);
    EXPECT_EQ(X(2), 600) << "still once the level is over";
}

TEST_F(CloudStripTest, CloudsThatLeaveTheScreenGoBehindTheirNeighbourInStripOrder) {
    player()->HasControl = false;  // the strip stands still; wraps still happen
    const float gap = X(1) - X(0);
    const float width = Cloud(0).rect().width;
    // A long frame carried the first two off the screen at once.
    SetX(0, -2 * width);
    SetX(1, -width - 1);
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(X(0), X(4) + gap) << "the leftmost goes first, behind the last";
    EXPECT_LT(X(1), 0) << "one a frame";
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(X(1), X(0) + gap) << "then the next, behind the first";
    // Left to right now: 2, 3, 4, 0, 1, one gap apart.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(X((3 + k) % 5) - X((2 + k) % 5), gap) << "the strip keeps its order";
}
