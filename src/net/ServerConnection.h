#pragma once
// The single link to the game server, on the "Boot" object. It owns the client
// peer, opens the connection on demand, routes each response to the request
// registered for its operation code, counts the requests still waiting for an
// answer so the link closes when the last is answered, and each frame services
// the peer and then the event bus.
//
// Peer, the registry and the count are static: a request registers once for the
// whole run, and a peer outlives the scene that connected it. ResetForTests clears them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector.h"
#include "net/ClientPeer.h"
#include "net/OperationCode.h"

class IRequest {
public:
    virtual ~IRequest() = default;
    virtual OperationCode OpCode() const = 0;
    virtual void SendRequest() = 0;
    virtual void OnOperationResponse(const OperationResponse& response) = 0;
};

class ServerConnection : public eng::Component, public eng::SceneSingleton<ServerConnection> {
public:
    using PeerFactory = std::function<std::unique_ptr<ClientPeer>(PeerListener&)>;
    // How long a feature waits for the link, in unscaled frame time.
    static constexpr float kConnectWaitSeconds = 5;

    static constexpr eng::Color kNormalColor{0.0f, 0.8f, 0.0f};
    static constexpr eng::Color kErrorColor{1.0f, 0.3f, 0.3f};
    eng::Color logNormalColor = kNormalColor;
    eng::Color logErrorColor = kErrorColor;

    static ServerConnection* Instance() { return SceneSingleton::Instance(); }
    // None until the first Connect, and again after Disconnect.
    static ClientPeer* Peer();
    static bool IsConnected();
    // Counted requests sent and not yet answered; back to 0 whenever the link closes.
    static int ConnectCount();
    // ServerAddress followed by ServerPort.
    static std::string ServerEndpoint();

    // Logs "开始连接" and starts a fresh peer connecting; does not wait.
    static void Connect();
    // Only a connected peer: disconnects, logs "断开连接", and Peer becomes none.
    static void Disconnect();
    static void AcquireConnection();
    // Never below 0; at 0 the link closes.
    static void ReleaseConnection();
    static void AddRequest(IRequest& request);
    static void RemoveRequest(IRequest& request);
    static bool HasRequest(OperationCode code);
    // Sends nothing while Peer is none; logs "发送命令：" and the code's name.
    static void SendOperation(OperationCode code, const std::optional<ParameterTable>& parameters,
                              bool reliable = true);

    // The rule features follow before sending: connected, send now; otherwise
    // connect if no link is on its way, and wait up to kConnectWaitSeconds in a
    // routine of the owner named waitName, sending on the first frame that finds
    // the link up, else running onTimeout.
    static void WhenConnected(eng::Component& owner, const std::string& waitName, std::function<void()> send,
                              std::function<void()> onTimeout);

    // Waits (opening no link) up to kConnectWaitSeconds in a routine of the owner
    // named waitName for a connected peer, then sends; gives up silently.
    static void WaitForOthersToConnect(eng::Component& owner, const std::string& waitName, std::function<void()> send);

    // Which peers Connect makes (EnetPeer unless set; an empty factory restores it).
    static void SetPeerFactory(PeerFactory factory);
    static void ResetForTests();

    void Awake() override;
    void Update() override;

    // Writes a line as "<color=#RRGGBB>text</color>".
    static void LogNormal(const std::string& text);
    static void LogStatus(const std::string& text);
};
