// The server connection on a fake peer: the connect rule, the count, routing of
// responses, server events and its log lines.
#include "support/FakePeer.h"

#include "engine/core/Time.h"
#include "net/Operation.h"

namespace {

using Conn = ServerConnection;

struct ConnectRule : NetFixture {
    int sends = 0, timeouts = 0;
    void Ask() {
        Conn::WhenConnected(*connection, "WaitForServer", [this] { ++sends; }, [this] { ++timeouts; });
    }
};

TEST_F(ConnectRule, EveryStateOfThePeerEndsInOneSend) {
    const struct {
        const char* what;
        std::function<void()> arrange;  // leaves the peer in the state
        int newPeers;                   // peers the rule makes
        bool sentAtOnce;
    } cases[] = {
        {"no peer: connects and waits", [] {}, 1, false},
        {"a disconnected peer: connects anew", [this] { Connected().SetState(PeerState::Disconnected); }, 1, false},
        {"connected: sends at once", [this] { Connected(); }, 0, true},
        {"still connecting: waits for it", [] { Conn::Connect(); }, 0, false},
        {"disconnecting: waits for the close, then connects anew",
         [this] {
             Connected().SetState(PeerState::Disconnecting);
             Peer()->Lose(StatusCode::Disconnect);
         },
         1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        sends = timeouts = 0;
        c.arrange();
        const int before = peersMade;
        Ask();
        EXPECT_EQ(sends, c.sentAtOnce ? 1 : 0);
        if (!c.sentAtOnce) {
            Frames(2);
            EXPECT_EQ(sends, 0);
            Peer()->Accept();
            Frames(2);
        }
        EXPECT_EQ(peersMade - before, c.newPeers);
        EXPECT_EQ(sends, 1);
        EXPECT_EQ(timeouts, 0);
        EXPECT_EQ(Peer()->endpoint, "127.0.0.1:5055");
        EXPECT_EQ(Peer()->appName, "Vendrelix");
    }
}

TEST_F(ConnectRule, SilentServerTimesOutAfterFiveSecondsOfUnscaledTime) {
    eng::Time::set_timeScale(0);  // a paused game still gives up
    Ask();
    world.RunFor(4.8f);
    EXPECT_EQ(timeouts, 0);
    world.RunFor(0.4f);
    eng::Time::set_timeScale(1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(sends, 0);
    EXPECT_FALSE(connection->IsRoutineRunning("WaitForServer"));
}

TEST_F(NetFixture, CountIsNeverBelowZeroAndResetsWhenTheLinkCloses) {
    Conn::ReleaseConnection();
    EXPECT_EQ(Conn::ConnectCount(), 0);
    EXPECT_TRUE(eng::Log::Contains("ConnectCount: 0"));

    FakePeer& peer = Connected();
    Conn::AcquireConnection();
    Conn::AcquireConnection();
    Conn::ReleaseConnection();
    EXPECT_EQ(Conn::ConnectCount(), 1);
    EXPECT_EQ(Conn::Peer(), &peer);
    Conn::ReleaseConnection();
    EXPECT_EQ(Conn::Peer(), nullptr);
    EXPECT_TRUE(eng::Log::Contains("断开连接"));

    FakePeer& again = Connected();
    Conn::AcquireConnection();
    again.Lose(StatusCode::TimeoutDisconnect);
    Frames();
    EXPECT_EQ(Conn::ConnectCount(), 0);
    EXPECT_TRUE(eng::Log::Contains("服务器StatusChanged: TimeoutDisconnect"));
}

TEST_F(NetFixture, DisconnectOnlyClosesAConnectedPeer) {
    Conn::Disconnect();  // no peer
    Conn::Connect();
    FakePeer* connecting = Peer();
    Conn::Disconnect();
    EXPECT_EQ(Conn::Peer(), connecting);
    EXPECT_EQ(connecting->disconnectCalls, 0);
}

TEST_F(NetFixture, ResponsesGoToTheRegisteredRequest) {
    auto& versions = Heard("OnGetAppVersion");
    FakePeer& peer = Connected();
    GetAppVersionRequest::Instance();
    peer.Respond(18, 0, {{8, std::string("1.2.0")}});
    peer.Respond(13, 0);  // nothing is registered for GetRank
    Frames(2);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(versions[0]), "1.2.0");
    EXPECT_TRUE(eng::Log::Contains("收到服务器回应：GetAppVersion Success</color>"));
    EXPECT_EQ(eng::Log::Count("服务器回应匹配本地reques出现错误"), 1u);
}

TEST_F(NetFixture, ServerEvents) {
    auto& forced = Heard("OnForceDisconnect");
    auto& pushed = Heard("OnGetPlayerDataSuccess");
    FakePeer& peer = Connected();
    CharacterInfo c;
    c.Id = 2, c.Coins = 50;
    peer.Push(2, {{8, Operation::Serialize(c)}});
    peer.Push(2, {{8, Bytes{0xFF}}});  // undecodable: nothing raised
    peer.Push(7);                      // unknown: only the log line
    peer.Push(1, {{8, std::string("维护中")}});
    Frames(2);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(std::any_cast<CharacterInfo>(pushed[0]).Coins, 50);
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(forced[0]), "维护中");
    EXPECT_EQ(eng::Log::Count("一个服务器Event"), 4u);
    // The disconnected peer stays, so the next feature connects anew.
    ASSERT_EQ(Conn::Peer(), &peer);
    EXPECT_EQ(peer.state(), PeerState::Disconnected);
    const int before = peersMade;
    Conn::WhenConnected(*connection, "Wait", [] {}, [] {});
    EXPECT_EQ(peersMade, before + 1);
}

TEST_F(NetFixture, SendingWithoutAPeerSendsNothingAndLinesAreColoured) {
    connection->logNormalColor = eng::Color(1, 0.5f, 0);
    Conn::SendOperation(OperationCode::Login, std::nullopt);
    EXPECT_FALSE(eng::Log::Contains("发送命令"));
    FakePeer& peer = Connected();
    Conn::SendOperation(OperationCode::Login, ParameterTable{{0, Bytes{}}});
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_EQ(peer.sent[0].code, 2);
    EXPECT_TRUE(eng::Log::Contains("<color=#FF8000>发送命令：Login</color>"));
}

}  // namespace
