/*
 * Checks that each setting reaches the game through a replaceable hook, in a fixed order and only
 * with accepted values. SetUp fills the hooks with lambdas that log their calls or stand in for
 * the two tip texts. A test then changes the settings, calls an apply method and compares the log
 * or the texts. The tip texts and the button state live in the fixture, so repeated calls build on
 * each other as they would in a running game.
 */
#include "data/SettingsApplier.h"

#include "DataFixture.h"

namespace {

class SettingsApplierTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        SettingsHooks& h = SettingsApplier::Hooks();
        // Recording name and argument as one string lets a test compare both the order and the
        // values with a single list.
        h.SetScreenResolution = [this](int p) { calls.push_back("resolution " + std::to_string(p)); };
        h.RefreshShadows = [this] { calls.push_back("shadows"); };
        h.ShowFpsDisplay = [this](bool on) { calls.push_back(on ? "fps on" : "fps off"); };
        h.RefreshPostEffects = [this] { calls.push_back("post effects"); };
        h.RebindKickAndJump = [this](int inverse) {
            calls.push_back("rebind " + std::to_string(inverse));
            // Any non-zero value counts as swapped, so 2 has the same effect as 1.
            kickButtonJumps = inverse != 0;
        };
        h.GetKickTipText = [this] { return kickTip; };
        h.GetJumpTipText = [this] { return jumpTip; };
        h.SetKickTipText = [this](const std::string& t) { kickTip = t; };
        h.SetJumpTipText = [this](const std::string& t) { jumpTip = t; };
        h.SetMusicVolume = [this](float) { calls.push_back("music"); };
        h.SetEffectVolume = [this](float) { calls.push_back("effects"); };
    }

    std::vector<std::string> calls;
    std::string kickTip = "踢";
    std::string jumpTip = "跳";
    bool kickButtonJumps = false;
};

TEST_F(SettingsApplierTest, AppliesEverySettingInOrder) {
    SettingsApplier::ApplySettings();
    EXPECT_EQ(calls, (std::vector<std::string>{"resolution 80", "shadows", "fps on", "post effects", "rebind 0",
                                               "music", "effects"}));
    calls.clear();
    settings().Resolution = 0;
    SettingsApplier::ApplyResolution();
    // Both 0 and 101 are refused before the hook is reached, which is why the list stays empty
    // after the two calls.
    settings().Resolution = 101;
    SettingsApplier::ApplyResolution();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SettingsApplierTest, TipsFollowTheButtonsThroughRepeatedSwaps) {
    // The step from 1 to 2 is the telling one: the buttons are already swapped and stay so, and
    // the tips must not be exchanged a second time.
    for (int inverse : {1, 0, 1, 2, 0}) {
        settings().Inverse = inverse;
        SettingsApplier::ApplyInverseTips();
        EXPECT_EQ(kickTip, kickButtonJumps ? "跳" : "踢") << inverse;
        EXPECT_EQ(jumpTip, kickButtonJumps ? "踢" : "跳") << inverse;
    }
}

TEST_F(SettingsApplierTest, MissingHooksAreSkipped) {
    // Assigning an empty struct unsets every hook. The test passes if ApplySettings still returns
    // normally.
    SettingsApplier::Hooks() = {};
    SettingsApplier::ApplySettings();
    SUCCEED();
}

}  // namespace
