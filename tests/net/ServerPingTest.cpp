// The server ping: a real echo to 127.0.0.1, and a pinger that never hears back,
// which fails when the polls run out; input is blocked meanwhile and free after.
#include "core/ServerPing.h"
#include "net/AppConfig.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"

namespace {

// Never answers; counts how often it was asked.
struct SilentPinger : Pinger {
    int* polls;
    explicit SilentPinger(int* counter) : polls(counter) {}
    void Start(const std::string&) override {}
    bool isDone() override {
        ++*polls;
        return false;
    }
    int time() const override { return -1; }
};

struct ServerPingTest : GameFixture {
    int succeeded = 0, failed = 0;

    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        AppConfig::Get().ServerAddress = "127.0.0.1";
    }
    void TearDown() override {
        AppConfig::Reset();
        GameFixture::TearDown();
    }
    void Ping() {
        gc().PingServer([this] { ++succeeded; }, [this] { ++failed; });
    }
};

TEST_F(ServerPingTest, TheLoopbackAddressAnswers) {
    const int blocked = ui().StopTouchCount();
    Ping();
    testing_support::RunUntilAnswered(*world, [this] { return succeeded + failed > 0; });
    if (failed > 0 && eng::Log::Contains("no ICMP socket opens"))
        GTEST_SKIP() << "no ICMP socket opens on this machine (neither datagram nor raw), so "
                        "nothing can be pinged";
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(eng::Log::Contains("Ping成功 : "));
    EXPECT_EQ(ui().StopTouchCount(), blocked);
}

TEST_F(ServerPingTest, SilenceFailsWhenThePollsRunOutAndFreesInput) {
    int polls = 0;
    gc().serverPing().SetPinger([&polls] { return std::make_unique<SilentPinger>(&polls); });
    const int blocked = ui().StopTouchCount();
    Ping();
    EXPECT_EQ(ui().StopTouchCount(), blocked + 1);
    Run(2.1f);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    Run(0.2f);
    EXPECT_EQ(polls, 22);  // at 0.0, 0.1, … 2.1 s
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(eng::Log::Contains("Ping失败 : -1"));
    EXPECT_EQ(ui().StopTouchCount(), blocked);
    Run(1);
    EXPECT_EQ(failed, 1);
}

TEST_F(ServerPingTest, AControllerDestroyedMidPingLowersTheBlockerItRaised) {
    int polls = 0;
    gc().serverPing().SetPinger([&polls] { return std::make_unique<SilentPinger>(&polls); });
    const int blocked = ui().StopTouchCount();
    Ping();
    Run(0.5f);
    eng::GameObject::Destroy(&gc().gameObject());
    Run(0.1f);
    EXPECT_EQ(ui().StopTouchCount(), blocked);
    Run(3);
    EXPECT_EQ(failed + succeeded, 0);
    EXPECT_EQ(ui().StopTouchCount(), blocked);
}

}  // namespace
