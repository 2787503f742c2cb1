#pragma once
// The client side of the link to the game server, as the server connection sees
// it: connect to an address and port naming a server application, a state,
// disconnect, a per-frame Service step, and operations sent reliably. Everything
// the peer reports goes to its listener, only from inside Service, on the main thread.
// The real peer is EnetPeer; tests use a fake that they steer.
#include <cstdint>
#include <string>

#include "net/Parameters.h"

enum class PeerState { Disconnected, Connecting, Connected, Disconnecting };

enum class StatusCode {
    Connect,             // the server accepted our hello
    Disconnect,          // the link closed
    ExceptionOnConnect,  // the address could not be resolved or the link not opened
    ConnectRefused,      // the server refused the application name
    TimeoutDisconnect,   // the server stopped answering
    DisconnectByServer,  // the server closed the link
};

enum class DebugLevel { Error, Warning, Info };

const char* StatusName(StatusCode code);
const char* DebugLevelName(DebugLevel level);

struct OperationResponse {
    uint8_t OperationCode = 0;
    int16_t ReturnCode = 0;
    ParameterTable Parameters;
};

struct EventData {
    uint8_t Code = 0;
    ParameterTable Parameters;
};

class PeerListener {
public:
    virtual ~PeerListener() = default;
    virtual void DebugReturn(DebugLevel level, const std::string& message) = 0;
    virtual void OnOperationResponse(const OperationResponse& response) = 0;
    virtual void OnStatusChanged(StatusCode status) = 0;
    virtual void OnEvent(const EventData& event) = 0;
};

class ClientPeer {
public:
    virtual ~ClientPeer() = default;
    // "host:port" or "host" followed by ":port"; never blocks. False when the
    // connect cannot even start (the listener hears why).
    virtual bool Connect(const std::string& endpoint, const std::string& appName) = 0;
    virtual void Disconnect() = 0;
    virtual void Service() = 0;
    // Queued for the next Service; false when not connected or the frame is too large.
    virtual bool SendOperation(uint8_t code, const ParameterTable& parameters, bool reliable) = 0;
    virtual PeerState state() const = 0;
};
