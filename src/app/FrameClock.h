#pragma once
// Paces the main loop at a target frame rate and measures the real time each
// frame took, which is what the world's Tick is given.
#include <chrono>
#include <thread>

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameClock(int fps) : period_(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60))) {}

    // Seconds since the previous call (the first call gives one period).
    float Delta() {
        Clock::time_point now = Clock::now();
        double d = started_ ? std::chrono::duration<double>(now - last_).count() : period_.count();
        started_ = true;
        last_ = now;
        next_ = now + std::chrono::duration_cast<Clock::duration>(period_);
        return static_cast<float>(d);
    }
    // Sleeps out the rest of this frame's period.
    void Wait() const { std::this_thread::sleep_until(next_); }

private:
    std::chrono::duration<double> period_;
    Clock::time_point last_{}, next_{};
    bool started_ = false;
};
