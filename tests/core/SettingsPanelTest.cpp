// The settings panel's update hint and speed text; the panel itself is driven
// through its buttons in tests/e2e/SettingsTest.cpp.
#include <gtest/gtest.h>

#include "core/SettingsPanel.h"
#include "data/AppVersion.h"

namespace {

TEST(SettingsPanelTest, AnUpdateIsOfferedOnlyForANewerServerVersionPartByPart) {
    struct Case {
        const char* app;
        const char* server;
        bool offered;
    };
    const Case cases[] = {
        {"1.0.0", "1.0.0", false},
        {"1.0.0", "1.0.1", true},
        {"1.0.1", "1.0.0", false},
        {"1.9.9", "1.10.0", true},
        {"1.10.0", "1.9.9", false},
        // The digits run together would read 20 < 1100 and 110 < 191 here, and offer an older
        // version.
        {"2.0", "1.10.0", false},
        {"1.10", "1.9.1", false},
        {"2.0", "1.99.99", false},
        {"1.2", "1.2.0", false},
        {"1.2", "1.2.1", true},
        {"1.0.0", "", false},
        {"1.0.0", "abc", false},
        // A part that is not a number makes no version, so nothing is offered.
        {"1.0.0", "1.x.5", false},
        {"0.9", "1.x", false},
        {"1.0.0", "1..2", false},
        {"1.0.0", "10", true},
        {"1.0.0", "-2.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppVersion::UpdateAvailable(c.app, c.server), c.offered)
            << c.app << " vs " << c.server;
}

TEST(SettingsPanelTest, SpeedsReadAsTheyAreSet) {
    EXPECT_EQ(SettingsPanel::SpeedText(1.0f), "X1");
    EXPECT_EQ(SettingsPanel::SpeedText(1.25f), "X1.25");
    EXPECT_EQ(SettingsPanel::SpeedText(1.5f), "X1.5");
    EXPECT_EQ(SettingsPanel::SpeedText(2.0f), "X2");
    EXPECT_EQ(SettingsPanel::SpeedText(0.75f), "X0.75");
}

}  // namespace
