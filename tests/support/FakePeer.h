#pragma once
// A client peer that tests steer: it connects when told to accept, answers
// what the test queues, and records what was sent. Queued deliveries reach the
// server connection at its next per-frame Service, like a real peer's.
//
// NetFixture gives a world with a ServerConnection, every connect making a
// FakePeer, and the online services' static state cleared before and after.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "net/AppConfig.h"
#include "net/EventDispatcher.h"
#include "net/ServerConnection.h"
#include "net/ServiceRequests.h"

class FakePeer : public ClientPeer {
public:
    struct Sent {
        uint8_t code;
        ParameterTable parameters;
    };

    explicit FakePeer(PeerListener& listener) : listener_(listener) {}

    bool Connect(const std::string& endpoint, const std::string& appName) override {
        this->endpoint = endpoint;
        this->appName = appName;
        state_ = PeerState::Connecting;
        return true;
    }
    void Disconnect() override {
        ++disconnectCalls;
        if (state_ == PeerState::Disconnected) return;
        state_ = PeerState::Disconnected;
        Later([this] { listener_.OnStatusChanged(StatusCode::Disconnect); });
    }
    void Service() override {
        auto due = std::move(queued_);
        queued_.clear();
        for (auto& f : due) f();
    }
    bool SendOperation(uint8_t code, const ParameterTable& parameters, bool) override {
        if (state_ != PeerState::Connected) return false;
        sent.push_back({code, parameters});
        return true;
    }
    PeerState state() const override { return state_; }

    // --- steering ---
    void Accept() {
        Later([this] {
            state_ = PeerState::Connected;
            listener_.OnStatusChanged(StatusCode::Connect);
        });
    }
    void AcceptNow() {
        state_ = PeerState::Connected;
        listener_.OnStatusChanged(StatusCode::Connect);
    }
    void SetState(PeerState s) { state_ = s; }
    void Respond(uint8_t code, int16_t returnCode, ParameterTable parameters = {}) {
        Later([=, this] { listener_.OnOperationResponse({code, returnCode, parameters}); });
    }
    void Push(uint8_t code, ParameterTable parameters = {}) {
        Later([=, this] { listener_.OnEvent({code, parameters}); });
    }
    void Lose(StatusCode status) {
        Later([=, this] {
            state_ = PeerState::Disconnected;
            listener_.OnStatusChanged(status);
        });
    }

    std::string endpoint, appName;
    std::vector<Sent> sent;
    int disconnectCalls = 0;

private:
    void Later(std::function<void()> f) { queued_.push_back(std::move(f)); }
    PeerListener& listener_;
    PeerState state_ = PeerState::Disconnected;
    std::vector<std::function<void()>> queued_;
};

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Restart();
        boot = eng::GameObject::Create("Boot");
        connection = boot->AddComponent<ServerConnection>();
        world.RunFrames(1);
        eng::Log::Clear();
    }
    void TearDown() override { Clear(); }

    // The static state cleared, the fake installed, the log emptied; the world stays.
    void Restart() {
        Clear();
        AppConfig::Get().ServerAddress = "127.0.0.1";
        ServerConnection::SetPeerFactory([this](PeerListener& l) {
            ++peersMade;
            return std::make_unique<FakePeer>(l);
        });
        eng::Log::Clear();
    }
    static void Clear() {
        ServerConnection::ResetForTests();
        DropAllRequests();
        EventDispatcher::Instance().Reset();
        AppConfig::Reset();
    }

    // The current peer as the fake it is; none when there is none.
    static FakePeer* Peer() { return static_cast<FakePeer*>(ServerConnection::Peer()); }
    // A connected peer, as a feature would have opened it.
    FakePeer& Connected() {
        ServerConnection::Connect();
        Peer()->AcceptNow();
        return *Peer();
    }
    void Frames(int n = 1) { world.RunFrames(n); }

    // Every event raised under the name, by its payload, from now on.
    std::vector<std::any>& Heard(const std::string& name) {
        auto& list = heard_[name];
        list.clear();
        EventDispatcher::Instance().AddEventListener(name, [&list](const EventMessage& m) { list.push_back(m.data); });
        return list;
    }

    eng::World world;
    eng::GameObject* boot = nullptr;
    ServerConnection* connection = nullptr;
    int peersMade = 0;

private:
    std::map<std::string, std::vector<std::any>> heard_;
};
