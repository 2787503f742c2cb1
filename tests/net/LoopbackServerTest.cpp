// The real ENet peer against the loopback test server on 127.0.0.1.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "net/Account.h"
#include "net/AccountRequests.h"
#include "net/Operation.h"
#include "support/FakePeer.h"
#include "support/RsaKeys.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace {

using testing_support::TestServer;

// Fixture that runs the client's real network code against a server of its own. Start writes the
// script file, launches the server and points AppConfig at its port; Connect and RunUntil then
// step the world's frames until the client has reacted. What the client did is read from events
// and the log, what the server received from its recorded lines.
struct Loopback : NetFixture {
    testing_support::TempFolder dir;
    std::unique_ptr<TestServer> server;

    void SetUp() override {
        NetFixture::SetUp();
        ServerConnection::SetPeerFactory({});  // the real peer
    }
    void TearDown() override {
        ServerConnection::ResetForTests();  // closes the link before the server goes
        server.reset();
        NetFixture::TearDown();
    }

    void Start(const nlohmann::json& script = nlohmann::json::object(), std::vector<std::string> options = {}) {
        const auto file = dir.path() / "script.json";
        std::ofstream(file) << script.dump();
        // The script path goes behind the caller's options, so a test may pass extra ones, such as
        // the RSA key file, without caring about the script.
        options.insert(options.end(), {"--script", file.string()});
        server = std::make_unique<TestServer>(options);
        ASSERT_GT(server->port(), 0);
        // The port is asked from the running server, so no fixed number is needed. The setting
        // holds it with a leading colon, as in ":5055".
        AppConfig::Get().ServerPort = ":" + std::to_string(server->port());
    }

    // Frames of 1/60 s, each given a little real time so the server's answers
    // arrive well within the game's frame-time limits.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        return testing_support::RunUntilAnswered(world, done, maxFrames);
    }
    bool Connect() {
        // Both callbacks are empty because the outcome is read from IsConnected. The result is
        // false when the frames run out before the link is up.
        ServerConnection::WhenConnected(*connection, "Wait", [] {}, [] {});
        return RunUntil([] { return ServerConnection::IsConnected(); });
    }
    static bool Logged(const char* text) { return eng::Log::Contains(text); }
    // Runs frames (which send what is queued) until the server records the line.
    bool ServerSaw(const std::string& prefix) {
        return RunUntil([&] { return !server->Find(prefix).empty(); });
    }
};

TEST_F(Loopback, AnotherApplicationNameIsRefused) {
    Start();
    // Set after Start and before Connect, so the server keeps its own expected name and the
    // client's hello carries the different one.
    AppConfig::Get().ServerAppName = "Other";
    ServerConnection::Connect();
    ASSERT_TRUE(RunUntil([] { return Logged("服务器StatusChanged: ConnectRefused"); }));
    EXPECT_EQ(ServerConnection::Peer()->state(), PeerState::Disconnected);
    EXPECT_TRUE(server->WaitFor("hello refused Other", 5));
}

TEST_F(Loopback, SilentServerLeavesTheCallerToTimeOut) {
    // A socket of our own on 127.0.0.1 that never answers.
    const int silent = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address was zeroed, so its port is 0 and the system picks a free one; getsockname below
    // reads back which. Binding matters: datagrams to a bound port are taken in silently, while a
    // closed port could be reported to the sender as unreachable.
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    AppConfig::Get().ServerPort = ":" + std::to_string(ntohs(address.sin_port));
    bool timedOut = false, sent = false;
    // Start is not called here, so the silent socket is the only thing at the configured port. The
    // timeout callback has to run and the send callback must not.
    ServerConnection::WhenConnected(*connection, "Wait", [&] { sent = true; }, [&] { timedOut = true; });
    EXPECT_TRUE(RunUntil([&] { return timedOut; }));
    EXPECT_FALSE(sent);
    EXPECT_TRUE(Logged("开始连接"));
    close(silent);
}

TEST_F(Loopback, NoServerConfiguredFailsTheConnectAndTimesOut) {
    AppConfig::Get().ServerAddress = "";
    bool timedOut = false;
    ServerConnection::WhenConnected(*connection, "Wait", [] {}, [&] { timedOut = true; });
    // Expected before any frame has run: an empty address fails inside the call itself. The caller
    // is still told only through its timeout callback, which needs the frames below.
    EXPECT_TRUE(Logged("服务器StatusChanged: ExceptionOnConnect"));
    EXPECT_TRUE(RunUntil([&] { return timedOut; }));
}

TEST_F(Loopback, VersionRequestRaisesItsEventThenTheLinkCloses) {
    Start({{"version", "2.3.4"}});
    auto& versions = Heard("OnGetAppVersion");
    // No Connect beforehand: WhenConnected opens the link and runs the first callback once it is
    // up, so the request goes out on a live connection.
    ServerConnection::WhenConnected(
        *connection, "WaitForVersion", [] { GetAppVersionRequest::Instance().SendRequest(); }, [] {});
    ASSERT_TRUE(RunUntil([&] { return !versions.empty(); }));
    EXPECT_EQ(std::any_cast<std::string>(versions[0]), "2.3.4");
    // The count is 1 while a request waits for its answer and returns to 0 once it is handled. At
    // 0 the link is closed and the peer given up, hence the null pointer.
    EXPECT_EQ(ServerConnection::ConnectCount(), 0);
    EXPECT_EQ(ServerConnection::Peer(), nullptr);
    EXPECT_TRUE(server->WaitFor("link closed", 5));
    EXPECT_EQ(server->Count("request 18 GetAppVersion"), 1u);
}

TEST_F(Loopback, ForcedDisconnectThenARequestConnectsAnew) {
    Start();
    auto& forced = Heard("OnForceDisconnect");
    auto& versions = Heard("OnGetAppVersion");
    ASSERT_TRUE(Connect());
    server->Send("event1 维护中");
    ASSERT_TRUE(RunUntil([&] { return !forced.empty(); }));
    EXPECT_EQ(std::any_cast<std::string>(forced[0]), "维护中");
    // Unlike the close after an answered request, a forced disconnect leaves the peer object in
    // place, just no longer connected. The next WhenConnected must therefore go by the state and
    // not by the pointer; the two accepted hellos at the end show that it made a second
    // connection.
    ASSERT_NE(ServerConnection::Peer(), nullptr);
    EXPECT_NE(ServerConnection::Peer()->state(), PeerState::Connected);
    ServerConnection::WhenConnected(
        *connection, "WaitForVersion", [] { GetAppVersionRequest::Instance().SendRequest(); }, [] {});
    ASSERT_TRUE(RunUntil([&] { return !versions.empty(); }));
    EXPECT_EQ(server->Count("hello accepted"), 2u);
}

TEST_F(Loopback, PushedPlayerData) {
    Start();
    auto& pushed = Heard("OnGetPlayerDataSuccess");
    ASSERT_TRUE(Connect());
    server->Send("event2");
    ASSERT_TRUE(RunUntil([&] { return !pushed.empty(); }));
    // Neither the script nor the event2 command names an amount, so 321 is the test server's
    // built-in player record.
    EXPECT_EQ(std::any_cast<CharacterInfo>(pushed[0]).Coins, 321);
}

TEST_F(Loopback, KeyExchangeInTwoBlocks) {
    const testing_support::RsaKeys keys;
    std::ofstream(dir.path() / "server.pem") << keys.PublicPem();
    std::ofstream(dir.path() / "client-key.txt", std::ios::binary) << keys.PrivateText();
    AppConfig::Get().RsaPrivateKeyFile = (dir.path() / "client-key.txt").string();
    // The server is given the public half of the key pair and the client the private half, each
    // through its own file. The event must deliver the key first and the IV second, as plain text.
    Start({{"aesBlocks", 2}, {"aesKey", "键0123456789abcdef"}, {"aesIv", "iv-0123456789ab"}},
          {"--rsa-public", (dir.path() / "server.pem").string()});
    auto& answers = Heard("OnGetAesKeyResponse");
    ASSERT_TRUE(Connect());
    GetAesKeyRequest::Instance().SendRequest();
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(answers[0]),
              (std::vector<std::string>{"键0123456789abcdef", "iv-0123456789ab"}));
}

TEST_F(Loopback, LoginOutcomes) {
    Start({{"users", {{{"Username", "cola"}, {"Password", "pw"}, {"PhoneNum", "138"}}}}});
    auto& ok = Heard("OnLoginSuccess");
    auto& refused = Heard("OnLoginFailure");
    ASSERT_TRUE(Connect());
    AccountService account;
    account.LoginByName("cola", "pw", false);
    account.LoginByPhone("138", "wrong", false);
    // Both logins are under way together and their answers are counted as a sum, so the wait does
    // not depend on which arrives first.
    ASSERT_TRUE(RunUntil([&] { return ok.size() + refused.size() == 2; }));
    ASSERT_EQ(ok.size(), 1u);
    User back = std::any_cast<User>(ok[0]);
    EXPECT_EQ(back.Username, "cola");
    EXPECT_EQ(back.PhoneNum, "138");
    EXPECT_EQ(std::any_cast<std::string>(refused[0]), "用户名或密码错误");

    // What the server received: the user record with only the fields set.
    User sent;
    sent.Username = "cola";
    sent.Password = "pw";
    const Bytes bytes = Operation::Serialize(sent);
    std::string hex;
    // Two hex digits per byte, high half first. The user becomes 1204636f6c61 for the name in
    // field 2 and 1a027077 for the password in field 3; unset fields add nothing.
    for (uint8_t b : bytes) hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
    EXPECT_TRUE(ServerSaw("request 2 Login 0=bytes:" + hex));

    std::ofstream(dir.path() / "silent.json") << R"({"faults": {"2": {"returnCode": 1, "p8": "missing"}}})";
    server->Send("script " + (dir.path() / "silent.json").string());
    // Waits until the server has recorded the new script, since a login sent earlier could still
    // be answered under the old one.
    ASSERT_TRUE(server->WaitFor("script " + (dir.path() / "silent.json").string(), 5));
    account.LoginByName("cola", "pw", false);
    ASSERT_TRUE(RunUntil([&] { return refused.size() == 2; }));
    // With parameter 8 missing the refusal brings no text, so the client shows its own message.
    // The list still holds the earlier refusal, hence index 1.
    EXPECT_EQ(std::any_cast<std::string>(refused[1]), "登录失败");
}

TEST_F(Loopback, DroppedAnswerThenADisconnectResetsTheCount) {
    Start({{"faults", {{"18", {{"drop", true}}}}}});
    ASSERT_TRUE(Connect());
    GetAppVersionRequest::Instance().SendRequest();
    ASSERT_TRUE(ServerSaw("fault: dropped"));
    // The dropped answer leaves the request open and the count at 1. Only the disconnect below
    // clears it, so a lost answer does not hold the count up on the next link.
    EXPECT_EQ(ServerConnection::ConnectCount(), 1);
    server->Send("disconnect");
    ASSERT_TRUE(RunUntil([] { return Logged("服务器StatusChanged: DisconnectByServer"); }));
    EXPECT_EQ(ServerConnection::ConnectCount(), 0);
}

// The redeem-code check under each scripted fault of its answer.
TEST_F(Loopback, VerifyCodeUnderFaults) {
    const struct {
        const char* what;
        nlohmann::json fault;
        const char* event;   // raised, or empty
        const char* code;    // the success event's payload, or empty for none
        const char* waitLog; // a log line that shows the answer was handled, for cases without an event
        // 0 where the answer was handled or the link went down, 1 where the answer could not be
        // matched to the request or decoded, so that the request is still waiting.
        int count;           // ConnectCount afterwards
    } cases[] = {
        {"no fault", nlohmann::json::object(), "OnVerifyGameKeySuccess", "ABCD12345678", "", 0},
        {"refused", {{"returnCode", 1}}, "OnVerifyGameKeyFailure", "", "", 0},
        {"a number in 8", {{"p8", "int"}}, "OnVerifyGameKeySuccess", "", "", 0},
        {"another verified code", {{"verified", "WXYZ00000000"}}, "OnVerifyGameKeySuccess", "WXYZ00000000", "", 0},
        {"delayed", {{"delayMs", 150}}, "OnVerifyGameKeySuccess", "ABCD12345678", "", 0},
        {"sent twice: the first answer closes the link, the copy is ignored", {{"twice", true}},
         "OnVerifyGameKeySuccess", "ABCD12345678", "", 0},
        {"under an unregistered code", {{"asCode", 99}}, "", "", "服务器回应匹配本地reques出现错误", 1},
        {"a malformed frame", {{"malformed", true}}, "", "", "dropped a bad frame", 1},
        {"the server disconnects instead", {{"disconnect", true}}, "", "", "服务器StatusChanged: DisconnectByServer",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh connection, server and world. The link is closed before
        // its server goes, as in TearDown, and the real peer is chosen again after Restart. The
        // event lists are also fetched anew inside the loop.
        ServerConnection::ResetForTests();
        server.reset();
        Restart();
        ServerConnection::SetPeerFactory({});
        Start({{"codes", {"ABCD12345678"}}, {"faults", {{"14", c.fault}}}});
        auto& success = Heard("OnVerifyGameKeySuccess");
        auto& failure = Heard("OnVerifyGameKeyFailure");
        ASSERT_TRUE(Connect());
        auto& r = VerifyGameKeyRequest::Instance();
        // The request keeps the code in two parts, the first four characters and the rest;
        // together they give the scripted ABCD12345678.
        r.rewardCode = "ABCD";
        r.codeRest = "12345678";
        r.SendRequest();
        ASSERT_TRUE(ServerSaw("request 14 VerifyGameKey"));
        if (*c.event) {
            auto& heard = std::string(c.event) == "OnVerifyGameKeySuccess" ? success : failure;
            ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
            // Extra frames give a second copy of the answer the chance to raise the event again,
            // which the size check would then catch.
            world.RunFrames(2);
            EXPECT_EQ(heard.size(), 1u);
            if (std::string(c.event) == "OnVerifyGameKeySuccess") {
                if (*c.code)
                    EXPECT_EQ(std::any_cast<std::string>(heard[0]), c.code);
                else
                    EXPECT_FALSE(heard[0].has_value());
            }
        } else {
            // Without an event to wait for, the log line marks the moment the answer was dealt
            // with. Checking the empty lists earlier would pass before anything had arrived.
            ASSERT_TRUE(RunUntil([&] { return Logged(c.waitLog); }));
            world.RunFrames(2);
            EXPECT_TRUE(success.empty() && failure.empty());
        }
        EXPECT_EQ(ServerConnection::ConnectCount(), c.count);
    }
}

}  // namespace
