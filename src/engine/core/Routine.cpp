#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // No exception crosses a frame: log it and end the whole routine.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
    if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = handle_;
    return handle_;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->leaf = h;
    s->wait = std::move(spec);
}
}  // namespace detail

namespace Wait {
detail::WaitAwaiter NextFrame() {
    return {{WaitSpec::Frame, static_cast<double>(Time::frameCount()), {}}};
}
detail::WaitAwaiter FixedStep() {
    return {{WaitSpec::Fixed, static_cast<double>(Time::fixedStepCount()), {}}};
}
detail::WaitAwaiter Seconds(float seconds) { return {{WaitSpec::Scaled, Time::timeAsDouble() + seconds, {}}}; }
detail::WaitAwaiter Realtime(float seconds) {
    return {{WaitSpec::Real, Time::realtimeAsDouble() + seconds, {}}};
}
detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {{WaitSpec::Until, static_cast<double>(Time::frameCount()), std::move(condition)}};
}
detail::WaitAwaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}
}  // namespace Wait

}  // namespace eng
