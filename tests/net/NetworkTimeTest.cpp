// The network time read from the loopback test server's time stub, in a zone
// with summer time: each answer either gives the served moment in local time to
// the millisecond, or the device clock with the failure log; the action runs once.
#include <cstdlib>
#include <ctime>
#include <optional>

#include "core/NetworkTime.h"
#include "net/AppConfig.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"

namespace {

using testing_support::TestServer;

constexpr const char* kFailed = "获取网络时间失败";

struct NetworkTimeTest : GameFixture {
    std::unique_ptr<TestServer> server;
    std::optional<std::string> savedTz;

    void SetUp() override {
        GameFixture::SetUp();
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        // Central European time with its summer time, spelled out so no zone database is needed.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        eng::WallClock::UseSystemZone();  // the fixture's frozen clock, in that zone
        server = std::make_unique<TestServer>(std::vector<std::string>{"--http-port", "0"});
        ASSERT_GT(server->httpPort(), 0);
        Boot();
        gc().networkClock().request.timeoutSeconds = 0.5;  // the stub's slow answer takes 6 s
    }
    void TearDown() override {
        server.reset();
        AppConfig::Reset();
        GameFixture::TearDown();
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string Url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(server->httpPort()) + path;
    }

    // Fetches from the address and returns how often the action ran, a little after the first time.
    int Fetch(const std::string& url) {
        AppConfig::Get().TimeServiceUrl = url;
        int ran = 0;
        gc().FetchNetworkTime([&ran] { ++ran; });
        testing_support::RunUntilAnswered(*world, [&ran] { return ran > 0; });
        world->RunFrames(5);
        return ran;
    }
};

TEST_F(NetworkTimeTest, TheServedMomentIsKeptInLocalTimeWithThatMomentsOffset) {
    const struct {
        const char* path;
        eng::DateTime local;
    } cases[] = {
        {"/time/1719835200123", eng::DateTime(2024, 7, 1, 14, 0, 0, 123)},   // summer: UTC+2
        {"/time/1705320000456", eng::DateTime(2024, 1, 15, 13, 0, 0, 456)},  // winter: UTC+1
        {"/time/1711846799999",
         eng::DateTime(2024, 3, 31, 1, 59, 59, 999)},  // the last moment before the switch
        {"/time/1711846800000", eng::DateTime(2024, 3, 31, 3, 0, 0, 0)},  // and the first after it
        {"/time/0", eng::DateTime(1970, 1, 1, 1, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Fetch(Url(c.path)), 1);
        EXPECT_EQ(gc().networkTime.Ticks(), c.local.Ticks())
            << gc().networkTime.ToString("yyyy-MM-dd HH:mm:ss.fff");
        EXPECT_TRUE(eng::Log::Contains("网络时间: " + c.local.ToString()));
    }
    EXPECT_EQ(eng::Log::Count(kFailed), 0u);
    // A fraction of a millisecond is kept too.
    Fetch(Url("/time/1719835200123.5"));
    EXPECT_EQ(gc().networkTime.Ticks(), eng::DateTime(2024, 7, 1, 14, 0, 0, 123).Ticks() + 5000);
}

TEST_F(NetworkTimeTest, EveryAnswerThatIsNoTimeGivesTheDeviceClockAndTheFailureLog) {
    const struct {
        std::string url;
        const char* why;
    } cases[] = {
        {Url("/blank"), "holds no time"},
        {Url("/one"), "holds no time"},
        {Url("/time/12ab"), "is not a number"},
        {Url("/time/inf"), "is not a number"},
        {Url("/time/nan"), "is not a number"},
        {Url("/time/-1000"), "is out of range"},
        {Url("/time/1e300"), "is out of range"},
        {Url("/time/1e400"), "is out of range"},
        {Url("/nothing"), "status 404"},
        {Url("/redirect"), "status 302"},  // not followed
        {Url("/big"), "longer than 1024 bytes"},
        {Url("/slow"), "Timeout"},
        {"", "no TimeServiceUrl"},
        {"ftp://127.0.0.1/time", "only http and https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        gc().networkTime = eng::DateTime::MinValue();
        const size_t failures = eng::Log::Count(kFailed);
        EXPECT_EQ(Fetch(c.url), 1);
        EXPECT_EQ(gc().networkTime, eng::WallClock::Now());
        EXPECT_EQ(eng::Log::Count(kFailed), failures + 1);
        EXPECT_TRUE(eng::Log::Contains(c.why));
    }
    EXPECT_FALSE(eng::Log::Contains("网络时间: "));
}

}  // namespace
