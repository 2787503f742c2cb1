#pragma once
// Paces the main loop at a target frame rate and measures the real time each
// frame took, which is what the world's Tick is given.
#include <chrono>
#include <thread>

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // fps <= 0: no cap.
    void SetRate(int fps) { period_ = std::chrono::duration<double>(fps > 0 ? 1.0 / fps : 0.0); }

    // Seconds since the previous call (the first call gives one 60th).
    float Delta() {
        Clock::time_point now = Clock::now();
        double d = started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60;
        started_ = true;
        last_ = now;
        next_ = now + std::chrono::duration_cast<Clock::duration>(period_);
        return static_cast<float>(d);
    }
    // Sleeps out the rest of this frame's period, less a margin: with vertical
    // sync the swap waits for the display, and a sleep that ran past its refresh
    // would halve the frame rate.
    void Wait(double marginSeconds = 0) const {
        std::this_thread::sleep_until(next_ - std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(marginSeconds)));
    }

private:
    std::chrono::duration<double> period_{1.0 / 60};
    Clock::time_point last_{}, next_{};
    bool started_ = false;
};
