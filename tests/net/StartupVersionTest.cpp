// The start-up's version question against the loopback test server: a newer
// major version is offered once, its confirm opens the store page, and a
// restart with the same save asks again without offering it again.
#include <fstream>

#include "net/AppConfig.h"
#include "net/EventDispatcher.h"
#include "net/ServerConnection.h"
#include "net/ServiceRequests.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace {

using testing_support::TestServer;

constexpr const char* kOffer = "有新版本的重要更新！";

struct StartupVersionTest : GameFixture {
    testing_support::TempFolder scripts;
    std::unique_ptr<TestServer> server;

    void SetUp() override {
        GameFixture::SetUp();
        const auto file = scripts.path() / "script.json";
        std::ofstream(file) << R"({"version": "2.0.0"})";
        server = std::make_unique<TestServer>(std::vector<std::string>{"--script", file.string()});
        ASSERT_GT(server->port(), 0);
        Point();
    }
    void TearDown() override {
        ForgetTheLink();  // the link closes before the server goes
        server.reset();
        AppConfig::Reset();
        GameFixture::TearDown();
    }
    static void ForgetTheLink() {
        ServerConnection::ResetForTests();
        DropAllRequests();
        EventDispatcher::Instance().Reset();
    }
    // The game's settings point at the test server, as the data folder's settings file would.
    void Point() {
        AppConfig::Get().ServerAddress = "127.0.0.1";
        AppConfig::Get().ServerPort = ":" + std::to_string(server->port());
    }
    // Until the server has had that many version questions and the link has closed on the answer.
    bool Answered(size_t questions) {
        return testing_support::RunUntilAnswered(*world, [&] {
            return server->Count("request 18 ") >= questions &&
                   ServerConnection::ConnectCount() == 0 && !ServerConnection::IsConnected();
        });
    }
    static const std::vector<std::string>& Opened() {
        return static_cast<eng::NullLinkOpener&>(eng::Platform::linkOpener()).opened();
    }
};

TEST_F(StartupVersionTest, ANewerMajorVersionIsOfferedOnceAndItsConfirmOpensTheStorePage) {
    Boot();
    ASSERT_TRUE(Answered(1));
    Run(0.5f);
    EXPECT_NE(TipsText().find(kOffer), std::string::npos) << TipsText();
    EXPECT_NE(TipsText().find("当前版本1.0.0，新版本2.0.0"), std::string::npos) << TipsText();
    EXPECT_EQ(eng::Log::Count("新版本: 2.0.0"), 1u);
    EXPECT_EQ(GameSettings::Get().ServerAppVersion, "2.0.0");
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(Opened(), std::vector<std::string>{AppConfig::Get().StorePageUrl});

    // A new process on the same data folder and the same settings.
    ForgetTheLink();
    const size_t offers = eng::Log::Count("新版本: ");
    Restart();
    ASSERT_TRUE(Answered(2)) << "the restarted game asks again";
    Run(0.5f);
    EXPECT_EQ(TipsText().find(kOffer), std::string::npos) << TipsText();
    EXPECT_EQ(eng::Log::Count("新版本: "), offers);
    EXPECT_EQ(GameSettings::Get().ServerAppVersion, "2.0.0");
}

}  // namespace
