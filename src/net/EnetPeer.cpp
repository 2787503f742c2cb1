/*
 * Drives one ENet link to the game server through a small state machine. Connect starts a lookup,
 * Service polls it and pumps ENet events, and the state moves from Connecting to Connected when an
 * Accepted frame answers the hello. Outcomes reach the listener as callbacks made from inside
 * Connect or Service, so Service has to be called regularly for a link to progress. Requests,
 * responses and events pass just while the state is Connected.
 */
#include "net/EnetPeer.h"

#include <cstdlib>

#include <enet/enet.h>

#include "net/Frame.h"

namespace {

// The server closes with this reason; 0 is what ENet reports for a lost link.
constexpr uint32_t kClosedByServer = 1;

// The static initializer runs once per process, so a failed start is remembered and not retried.
bool EnsureEnet() {
    static const bool ready = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

}  // namespace

EnetPeer::EnetPeer(PeerListener& listener) : listener_(listener) {}

EnetPeer::~EnetPeer() {
    // ENet's peers live inside the host, so the peer is dropped before the host is destroyed. The
    // immediate form does not wait for the server's answer.
    if (peer_) enet_peer_disconnect_now(peer_, 0);
    if (host_) enet_host_destroy(host_);
}

bool EnetPeer::Connect(const std::string& endpoint, const std::string& appName) {
    appName_ = appName;
    // Splits at the last colon: "play:5055" gives host "play" and port 5055. Without a colon the
    // port becomes 0, which the range check refuses. strtol stops at the first non-digit, so
    // "5055x" also passes as 5055.
    const size_t colon = endpoint.rfind(':');
    const std::string host = colon == std::string::npos ? endpoint : endpoint.substr(0, colon);
    const long port = colon == std::string::npos ? 0 : std::strtol(endpoint.c_str() + colon + 1, nullptr, 10);
    if (host.empty() || port <= 0 || port > 65535) {
        Fail(StatusCode::ExceptionOnConnect, "no server address: '" + endpoint + "'");
        return false;
    }
    if (!EnsureEnet()) {
        Fail(StatusCode::ExceptionOnConnect, "the network library did not start");
        return false;
    }
    port_ = static_cast<uint16_t>(port);
    // Connecting has to be set before LinkWhenFound, which drops the answer in any other state. A
    // numeric address is resolved already, so StartLink may run, and fail, within this call; the
    // return value reflects that.
    state_ = PeerState::Connecting;
    lookup_ = std::make_unique<HostLookup>(host);
    LinkWhenFound();
    return state_ == PeerState::Connecting;
}

void EnetPeer::LinkWhenFound() {
    if (!lookup_ || !lookup_->isDone()) return;
    const auto address = lookup_->address();
    lookup_.reset();
    // A Disconnect during the lookup leaves nothing to link, so the late answer is discarded.
    if (state_ != PeerState::Connecting) return;
    if (!address) return Fail(StatusCode::ExceptionOnConnect, "the server's name was not found");
    StartLink(*address);
}

void EnetPeer::StartLink(uint32_t address) {
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!host_) return Fail(StatusCode::ExceptionOnConnect, "no local socket");
    host_->maximumPacketSize = kMaxFrameBytes;  // larger frames are refused anyway
    ENetAddress to{};
    to.host = address;
    to.port = port_;
    peer_ = enet_host_connect(host_, &to, 1, 0);
    if (!peer_) return Fail(StatusCode::ExceptionOnConnect, "no link could be opened");
    enet_peer_timeout(peer_, 0, 1000, 5000);
}

void EnetPeer::Fail(StatusCode status, const std::string& why) {
    state_ = PeerState::Disconnected;
    listener_.DebugReturn(DebugLevel::Error, why);
    listener_.OnStatusChanged(status);
}

void EnetPeer::Disconnect() {
    if (state_ == PeerState::Disconnected || state_ == PeerState::Disconnecting) return;
    // Without a peer the lookup is still running: there is no one to notify, and no status
    // callback follows.
    if (!peer_) {
        state_ = PeerState::Disconnected;
        return;
    }
    state_ = PeerState::Disconnecting;
    // ENet reports the end of this handshake as a DISCONNECT event, so Service must keep running
    // until Closed turns it into StatusCode::Disconnect.
    enet_peer_disconnect(peer_, 0);
}

void EnetPeer::Service() {
    LinkWhenFound();
    if (!host_) return;
    ENetEvent event;
    // Each callback may disconnect us; the host stays until the destructor.
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            Frame hello;
            hello.kind = FrameKind::Hello;
            hello.parameters[0] = appName_;
            Bytes bytes = EncodeFrame(hello);
            enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            Received(event.packet->data, event.packet->dataLength);
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT: Closed(event.data); break;
        case ENET_EVENT_TYPE_NONE: break;
        }
        if (state_ == PeerState::Disconnected) break;
    }
}

void EnetPeer::Received(const uint8_t* data, size_t size) {
    std::string why;
    auto frame = DecodeFrame(std::span(data, size), &why);
    if (!frame) {
        listener_.DebugReturn(DebugLevel::Warning, "dropped a bad frame from the server: " + why);
        return;
    }
    switch (frame->kind) {
    case FrameKind::Accepted:
        if (state_ != PeerState::Connecting) return;
        state_ = PeerState::Connected;
        listener_.OnStatusChanged(StatusCode::Connect);
        return;
    case FrameKind::Refused:
        if (state_ != PeerState::Connecting) return;
        listener_.DebugReturn(DebugLevel::Warning,
                              "the server refused the connection: " + Params::Text(frame->parameters, 8).value_or(""));
        // The immediate disconnect raises no DISCONNECT event, so the peer and state are cleared
        // here and the status is reported directly.
        enet_peer_disconnect_now(peer_, 0);
        peer_ = nullptr;
        state_ = PeerState::Disconnected;
        listener_.OnStatusChanged(StatusCode::ConnectRefused);
        return;
    case FrameKind::Response:
        if (state_ == PeerState::Connected)
            listener_.OnOperationResponse({frame->code, frame->returnCode, std::move(frame->parameters)});
        return;
    case FrameKind::Event:
        if (state_ == PeerState::Connected) listener_.OnEvent({frame->code, std::move(frame->parameters)});
        return;
    default: listener_.DebugReturn(DebugLevel::Warning, "dropped a frame of a client's kind"); return;
    }
}

void EnetPeer::Closed(uint32_t reason) {
    // Kept because state_ is overwritten before the callbacks, and the same ENet event can end our
    // own Disconnect, a failed attempt or a live connection. From Connected, reason 1 gives
    // DisconnectByServer and 0 gives TimeoutDisconnect.
    const PeerState was = state_;
    peer_ = nullptr;
    state_ = PeerState::Disconnected;
    if (was == PeerState::Disconnecting)
        listener_.OnStatusChanged(StatusCode::Disconnect);
    else if (was == PeerState::Connecting)
        listener_.OnStatusChanged(StatusCode::ExceptionOnConnect);
    else
        listener_.OnStatusChanged(reason == kClosedByServer ? StatusCode::DisconnectByServer
                                                            : StatusCode::TimeoutDisconnect);
}

bool EnetPeer::SendOperation(uint8_t code, const ParameterTable& parameters, bool reliable) {
    if (state_ != PeerState::Connected || !peer_) return false;
    Frame frame;
    frame.kind = FrameKind::Request;
    frame.code = code;
    frame.parameters = parameters;
    Bytes bytes = EncodeFrame(frame);
    if (bytes.empty()) return false;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return false;
    // A successful send hands the packet to ENet; after a failure it is still ours to free. True
    // means queued, not delivered.
    if (enet_peer_send(peer_, 0, packet) == 0) return true;
    enet_packet_destroy(packet);
    return false;
}
