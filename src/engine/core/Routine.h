#pragma once
// Routines are C++20 coroutines run by the world once per frame. A routine runs
// synchronously up to its first wait, then resumes when the wait is over:
//
//   Routine Blink() {
//       co_await Wait::Seconds(0.5f);      // scaled game time
//       co_await Wait::Realtime(0.7f);     // real time, runs while paused
//       co_await Wait::NextFrame();
//       co_await Wait::FixedStep();
//       co_await Wait::Until([&] { return done; });
//       co_await OtherRoutine();           // runs a nested routine to its end
//   }
//
// An awaiter that owns something (a Wait::Until whose lambda captures a
// shared_ptr, say) must be a named local, not a temporary of the co_await:
// GCC 12 destroys such temporaries twice.
//
//   auto loaded = Wait::Until([op] { return op->isDone(); });
//   co_await loaded;
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace eng {

struct RoutineState;

struct WaitSpec {
    enum Kind : uint8_t { None, Frame, Fixed, Scaled, Real, Until };
    Kind kind = None;
    double until = 0;  // a time on the clock of the kind, or the frame (step) it was issued in
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child; the parent resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Shared by a top-level routine and every nested routine it awaits.
struct RoutineState {
    uint64_t id = 0;
    std::string name;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    WaitSpec wait;
    bool done = false;
    bool running = false;
    bool stopped = false;
};

// Identifies a started routine, to stop it later. Stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

namespace Wait {
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter FixedStep();
detail::WaitAwaiter Seconds(float seconds);
detail::WaitAwaiter Realtime(float seconds);
detail::WaitAwaiter Until(std::function<bool()> condition);
detail::WaitAwaiter While(std::function<bool()> condition);
}  // namespace Wait

}  // namespace eng
