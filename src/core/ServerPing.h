#pragma once
// PingServer: one ICMP echo to the game server's address (ServerAddress, no
// port) while the input blocker is up. The reply is looked for 22 times, 0.1 s
// apart in real time (0.0 … 2.1 s); without one the ping has failed at 2.2 s.
// The blocker's raise is matched by one lowering in both outcomes, and also
// when the controller goes while the ping runs.
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "net/Pinger.h"

class GameControl;

class ServerPing {
public:
    using PingerFactory = std::function<std::unique_ptr<Pinger>()>;
    static constexpr const char* kRoutineName = "PingServer";
    static constexpr float kPollSeconds = 0.1f;
    static constexpr int kMaxTries = 20;  // checks after the first; one more wait, then failure

    explicit ServerPing(GameControl& gc) : gc_(gc) {}

    // Starts the routine on the controller and returns it. Success: the action,
    // "Ping成功 : " and the reply's milliseconds; failure: "Ping失败 : " and the
    // pinger's time (-1), then the action. Either action may be none.
    eng::RoutineHandle PingServer(std::function<void()> onSuccess, std::function<void()> onFailure);

    // Which pinger a ping uses (IcmpPinger unless set; an empty factory restores it).
    void SetPinger(PingerFactory factory) { factory_ = std::move(factory); }

private:
    GameControl& gc_;
    PingerFactory factory_;
};
