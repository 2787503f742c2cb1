#pragma once
// FetchNetworkTime: the time of the time service at TimeServiceUrl, else the
// device clock. The service answers two characters and then the milliseconds
// since 1970-01-01 00:00:00 UTC (fractions allowed); the controller keeps that
// moment in local time, with the offset in effect at that moment (summer time
// included), read without the locale.
//
// No address, no answer within the timeout, a status other than 200, a body
// under three characters or over the cap, or a number that is not a time
// (negative, not finite, past the calendar) all give the device clock and the
// error "获取网络时间失败". The action runs once either way.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "net/WebRequest.h"

class GameControl;

class NetworkTime {
public:
    static constexpr const char* kRoutineName = "FetchNetworkTime";

    explicit NetworkTime(GameControl& gc) : gc_(gc) {}

    // How the service is asked: 5 s, at most 1 KiB (tests shorten the timeout).
    WebRequest::Options request;

    // Starts the routine on the controller and returns it; it sets networkTime,
    // logs and then runs the action (which may be none).
    eng::RoutineHandle FetchNetworkTime(std::function<void()> done);

    // The local time an answer gives; none, with why, when it gives none.
    static std::optional<eng::DateTime> ReadAnswer(std::string_view text, std::string& why);

private:
    GameControl& gc_;
};
