#pragma once
// The client peer on ENet: one reliable channel, our framing in every packet.
// Connect resolves a host name on a helper thread and a numeric address at once,
// so no frame waits for a name lookup. The link counts as connected only once the
// server has accepted our hello naming the application. Service never blocks.
#include <memory>
#include <optional>
#include <string>

#include "net/ClientPeer.h"
#include "net/HostLookup.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

class EnetPeer : public ClientPeer {
public:
    explicit EnetPeer(PeerListener& listener);
    ~EnetPeer() override;

    bool Connect(const std::string& endpoint, const std::string& appName) override;
    void Disconnect() override;
    void Service() override;
    bool SendOperation(uint8_t code, const ParameterTable& parameters, bool reliable) override;
    PeerState state() const override { return state_; }

private:
    // Starts the link once the lookup has found the server.
    void LinkWhenFound();
    void StartLink(uint32_t host);
    void Fail(StatusCode status, const std::string& why);
    void Received(const uint8_t* data, size_t size);
    void Closed(uint32_t reason);

    PeerListener& listener_;
    PeerState state_ = PeerState::Disconnected;
    std::string appName_;
    uint16_t port_ = 0;
    std::unique_ptr<HostLookup> lookup_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};
