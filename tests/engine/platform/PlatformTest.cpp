#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"

namespace eng {
namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetToNull();
        Log::Clear();
    }
    void TearDown() override { Platform::ResetToNull(); }
};

TEST_F(PlatformTest, NullDisplayKeepsCheckedValues) {
    Display& d = Platform::display();
    EXPECT_EQ(d.width(), 1280);
    EXPECT_EQ(d.height(), 720);
    EXPECT_EQ(d.targetFrameRate(), 60);
    EXPECT_EQ(d.vSyncCount(), 0);
    EXPECT_EQ(d.renderScale(), 1.0f);

    EXPECT_TRUE(d.SetResolution(1920 * 80 / 100, 1080 * 80 / 100, true));
    EXPECT_EQ(d.width(), 1536);
    EXPECT_EQ(d.height(), 864);
    EXPECT_TRUE(d.fullScreen());
    EXPECT_FALSE(d.SetResolution(0, 864, true));
    EXPECT_FALSE(d.SetResolution(1536, -1, false));
    EXPECT_EQ(d.width(), 1536);
    EXPECT_TRUE(d.fullScreen());
    EXPECT_EQ(Log::Count("is not a screen size"), 2u);

    d.SetTargetFrameRate(30);
    EXPECT_EQ(d.targetFrameRate(), 30);
    d.SetTargetFrameRate(0);
    EXPECT_EQ(d.targetFrameRate(), -1);
    d.SetVSyncCount(1);
    EXPECT_EQ(d.vSyncCount(), 1);
    d.SetVSyncCount(9);
    EXPECT_EQ(d.vSyncCount(), 4);
    EXPECT_TRUE(Log::Contains("vertical sync count 9"));
    EXPECT_TRUE(d.SetRenderScale(0.65f));
    EXPECT_FALSE(d.SetRenderScale(0));
    EXPECT_FALSE(d.SetRenderScale(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(d.renderScale(), 0.65f);

    d.ReportSize(800, 600);
    EXPECT_EQ(d.width(), 800);
    d.ReportSize(0, 0);
    EXPECT_EQ(d.width(), 800);
}

TEST_F(PlatformTest, RealDisplayIsToldOfEveryAcceptedChange) {
    struct CountingDisplay : Display {
        int applied = 0;
        void Apply() override { ++applied; }
    };
    auto* d = Platform::Install(std::make_unique<CountingDisplay>());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(&Platform::display(), d);
    Platform::display().SetResolution(640, 480, false);
    Platform::display().SetResolution(-1, 480, false);
    Platform::display().SetVSyncCount(0);
    EXPECT_EQ(d->applied, 2);
}

TEST_F(PlatformTest, NullServicesRecordWhatTheyWereAsked) {
    EXPECT_EQ(Platform::clipboard().GetText(), "");
    EXPECT_TRUE(Platform::clipboard().SetText("群号码 123456"));
    EXPECT_EQ(Platform::clipboard().GetText(), "群号码 123456");

    auto* app = Platform::Install(std::make_unique<NullAppLifetime>());
    EXPECT_FALSE(app->QuitRequested());
    Platform::appLifetime().Quit();
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->quitRequests(), 1);

    EXPECT_EQ(Platform::reachability().NetworkReachability(), Reachability::Status::ViaLocalArea);
    auto* net = Platform::Install(std::make_unique<NullReachability>());
    net->Set(Reachability::Status::NotReachable);
    EXPECT_FALSE(Platform::reachability().IsReachable());
    net->Set(Reachability::Status::ViaCarrier);
    EXPECT_TRUE(Platform::reachability().IsReachable());

    auto* links = Platform::Install(std::make_unique<NullLinkOpener>());
    EXPECT_TRUE(Platform::linkOpener().OpenLink("https://example.com"));
    EXPECT_FALSE(Platform::linkOpener().OpenLink("file:///etc/passwd"));
    EXPECT_EQ(links->opened(), std::vector<std::string>{"https://example.com"});
}

TEST_F(PlatformTest, ResetAndEmptyInstallGiveNullServices) {
    Platform::clipboard().SetText("kept");
    Platform::display().SetResolution(100, 100, false);
    Platform::ResetToNull();
    EXPECT_EQ(Platform::clipboard().GetText(), "");
    EXPECT_EQ(Platform::display().width(), 1280);

    EXPECT_EQ(Platform::Install(std::unique_ptr<Clipboard>()), nullptr);
    EXPECT_TRUE(Log::Contains("no clipboard given"));
    EXPECT_TRUE(Platform::clipboard().SetText("still works"));
    EXPECT_EQ(Platform::clipboard().GetText(), "still works");
}

}  // namespace
}  // namespace eng
