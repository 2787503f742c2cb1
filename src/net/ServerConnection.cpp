/*
 * Keeps the game's link in one static State that outlives any scene, while the component drives it
 * frame by frame. Update lets the peer do its work; the peer reports to Listener, which hands
 * responses to registered requests and turns server events into bus events. Features enter through
 * WhenConnected, which sends at once or leaves the send to a waiting routine. Counted sends raise
 * connectCount, releases lower it, and zero closes the link.
 */
#include "net/ServerConnection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/AppConfig.h"
#include "net/EnetPeer.h"
#include "net/EventDispatcher.h"
#include "net/Operation.h"

namespace {

// Receives what the peer reports; static like the peer, so it never outlives it.
class Listener : public PeerListener {
public:
    void DebugReturn(DebugLevel level, const std::string& message) override;
    void OnOperationResponse(const OperationResponse& response) override;
    void OnStatusChanged(StatusCode status) override;
    void OnEvent(const EventData& event) override;
};

// The listener comes first because members are destroyed in reverse order: the peers, which were
// given a reference to it, go before it does.
struct State {
    Listener listener;
    std::unique_ptr<ClientPeer> peer;
    // Replaced or dropped peers stay alive until the next frame: the drop may
    // happen inside their own Service call.
    std::vector<std::unique_ptr<ClientPeer>> retired;
    // Not owned: a request must call RemoveRequest before it dies, or a response would reach a
    // dangling pointer.
    std::map<OperationCode, IRequest*> requests;
    int connectCount = 0;
    ServerConnection::PeerFactory factory;
};

// Created on first use, so a request may register before any component exists.
State& S() {
    static State state;
    return state;
}

// Clamping keeps each channel at two digits, so six digits and the terminator fit in the buffer.
// The default normal colour (0, 0.8, 0) gives 204 for green and the text 00CC00.
std::string Hex(const eng::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

void Coloured(const eng::Color& colour, const std::string& text, eng::LogLevel level = eng::LogLevel::Info) {
    eng::Log::Write(level, "<color=#" + Hex(colour) + ">" + text + "</color>");
}

// The static functions can log while no component is in the scene; the default colour serves then.
eng::Color NormalColour() {
    auto* sc = ServerConnection::Instance();
    return sc ? sc->logNormalColor : ServerConnection::kNormalColor;
}

eng::Color ErrorColour() {
    auto* sc = ServerConnection::Instance();
    return sc ? sc->logErrorColor : ServerConnection::kErrorColor;
}

// Moving the peer out also leaves S().peer null, so Peer reports none at once although the object
// still lives.
void Retire() {
    if (S().peer) S().retired.push_back(std::move(S().peer));
}

void Listener::DebugReturn(DebugLevel level, const std::string& message) {
    Coloured(ErrorColour(), std::string("连接服务器出错: ") + DebugLevelName(level) + " " + message,
             eng::LogLevel::Warning);
}

void Listener::OnOperationResponse(const OperationResponse& response) {
    auto it = S().requests.find(static_cast<OperationCode>(response.OperationCode));
    if (it == S().requests.end()) {
        eng::Log::Error("服务器回应匹配本地reques出现错误");
        return;
    }
    // The handler may call ReleaseConnection and so retire the peer whose Service is running, or
    // remove its own request. The iterator is therefore not used again after this call.
    it->second->OnOperationResponse(response);
    ServerConnection::LogNormal(std::string("收到服务器回应：") + OperationName(response.OperationCode) + " " +
                                ReturnCodeName(response.ReturnCode));
}

void Listener::OnStatusChanged(StatusCode status) {
    ServerConnection::LogStatus(std::string("服务器StatusChanged: ") + StatusName(status));
    // Answers cannot come over a closed link, so nothing is waiting any more.
    if (status != StatusCode::Connect) S().connectCount = 0;
}

void Listener::OnEvent(const EventData& event) {
    ServerConnection::LogNormal("一个服务器Event");
    switch (event.Code) {
    case 1:
        // The disconnected peer stays, so the next feature connects anew.
        if (S().peer) S().peer->Disconnect();
        EventDispatcher::Instance().DispatchEvent("OnForceDisconnect", Params::AsAny(event.Parameters, 8));
        break;
    case 2:
        // A missing key, a value that is not bytes and undecodable bytes all end up as none here,
        // and then no event is raised.
        if (auto c = Operation::Deserialize<CharacterInfo>(Params::Encoded(event.Parameters, 8)))
            EventDispatcher::Instance().DispatchEvent("OnGetPlayerDataSuccess", *c);
        break;
    default: break;
    }
}

// The callbacks are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
eng::Routine WaitForConnection(std::function<void()> send, std::function<void()> onTimeout, bool mayReconnect) {
    float waited = 0;
    while (true) {
        co_await eng::Wait::NextFrame();
        // Tested before the time limit, so a link that comes up on the last frame still sends.
        if (ServerConnection::IsConnected()) {
            send();
            co_return;
        }
        ClientPeer* peer = ServerConnection::Peer();
        // A link that was closing when the feature asked has closed: open a new one, once.
        if (mayReconnect && (!peer || peer->state() == PeerState::Disconnected)) {
            mayReconnect = false;
            ServerConnection::Connect();
        }
        // Unscaled time lets the wait run out even when the game is paused. A reconnect does not
        // restart the clock: with frames of half a second the routine gives up after ten, whatever
        // happened in between.
        waited += eng::Time::unscaledDeltaTime();
        if (waited >= ServerConnection::kConnectWaitSeconds) break;
    }
    if (onTimeout) onTimeout();
}

}  // namespace

// A borrowed pointer: once the peer is retired, the next Update destroys it, so do not keep it
// across frames.
ClientPeer* ServerConnection::Peer() { return S().peer.get(); }

bool ServerConnection::IsConnected() { return S().peer && S().peer->state() == PeerState::Connected; }

int ServerConnection::ConnectCount() { return S().connectCount; }

std::string ServerConnection::ServerEndpoint() {
    // No separator is added; one has to be part of the settings if the peer needs it.
    return AppConfig::Get().ServerAddress + AppConfig::Get().ServerPort;
}

void ServerConnection::Connect() {
    LogNormal("开始连接");
    Retire();
    // A factory may return null. Then there is no peer, nothing is sent, and the waiting routines
    // run into their time limit.
    S().peer = S().factory ? S().factory(S().listener) : std::make_unique<EnetPeer>(S().listener);
    if (S().peer) S().peer->Connect(ServerEndpoint(), AppConfig::Get().ServerAppName);
}

void ServerConnection::Disconnect() {
    // A peer that is still connecting or already closing is left as it is.
    if (!IsConnected()) return;
    S().peer->Disconnect();
    LogStatus("断开连接");
    Retire();
    S().connectCount = 0;
}

void ServerConnection::AcquireConnection() {
    ++S().connectCount;
    eng::Log::Info("ConnectCount: " + std::to_string(S().connectCount));
}

void ServerConnection::ReleaseConnection() {
    // With a count of 2 the link stays open at 1; the next release reaches 0 and closes it.
    S().connectCount = std::max(0, S().connectCount - 1);
    if (S().connectCount == 0) Disconnect();
    eng::Log::Info("ConnectCount: " + std::to_string(S().connectCount));
}

// A second request with the same code replaces the first.
void ServerConnection::AddRequest(IRequest& request) { S().requests[request.OpCode()] = &request; }

void ServerConnection::RemoveRequest(IRequest& request) {
    auto it = S().requests.find(request.OpCode());
    // The identity check keeps a replaced request from removing its successor when it leaves.
    if (it != S().requests.end() && it->second == &request) S().requests.erase(it);
}

bool ServerConnection::HasRequest(OperationCode code) { return S().requests.contains(code); }

void ServerConnection::SendOperation(OperationCode code, const std::optional<ParameterTable>& parameters,
                                     bool reliable) {
    if (!S().peer) return;
    S().peer->SendOperation(static_cast<uint8_t>(code), parameters.value_or(ParameterTable{}), reliable);
    LogNormal(std::string("发送命令：") + OperationName(static_cast<uint8_t>(code)));
}

void ServerConnection::WhenConnected(eng::Component& owner, const std::string& waitName, std::function<void()> send,
                                     std::function<void()> onTimeout) {
    ClientPeer* peer = Peer();
    if (peer && peer->state() == PeerState::Connected) {
        send();
        return;
    }
    // Read before any Connect. A closing link is neither usable nor replaceable yet, so the
    // routine is allowed to open a new one when the closing is done; a link that is still
    // connecting is just waited for.
    const bool closing = peer && peer->state() == PeerState::Disconnecting;
    if (!peer || peer->state() == PeerState::Disconnected) Connect();
    owner.StartRoutine(WaitForConnection(std::move(send), std::move(onTimeout), closing), waitName);
}

void ServerConnection::WaitForOthersToConnect(eng::Component& owner, const std::string& waitName,
                                              std::function<void()> send) {
    // Stopping the earlier wait of the same name means that repeated calls leave one pending send,
    // not several.
    owner.StopRoutine(waitName);
    owner.StartRoutine(WaitForConnection(std::move(send), nullptr, false), waitName);
}

void ServerConnection::SetPeerFactory(PeerFactory factory) { S().factory = std::move(factory); }

void ServerConnection::ResetForTests() {
    // Destroys the peer at once rather than retiring it, so this must not be called from inside a
    // peer callback.
    S().peer.reset();
    S().retired.clear();
    S().requests.clear();
    S().connectCount = 0;
    S().factory = {};
}

void ServerConnection::Awake() {
    // The first component stays; a later one destroys its own object and leaves the shared link
    // untouched.
    if (Instance() && Instance() != this) {
        eng::GameObject::Destroy(&gameObject());
        return;
    }
    SetInstance(this);
}

void ServerConnection::Update() {
    // No Service call is running at this point, so retired peers can be destroyed. Those retired
    // during the Service call below last until the next frame.
    S().retired.clear();
    if (S().peer) S().peer->Service();
    EventDispatcher::Instance().ProcessEvents();
}

void ServerConnection::LogNormal(const std::string& text) { Coloured(NormalColour(), text); }

// Uses the error colour but the default Info level, unlike DebugReturn, which logs a warning.
void ServerConnection::LogStatus(const std::string& text) { Coloured(ErrorColour(), text); }
