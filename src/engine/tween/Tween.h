#pragma once
// A handle to a tween. Handles are cheap values; a handle whose tween has ended
// (killed, or finished with auto-kill on) is harmless: every call does nothing
// and IsActive() reads false. Setters chain:
//
//   Tweens::Scale(panel, 1, 0.4f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([] { ... });
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class Tween {
public:
    Tween() = default;
    explicit Tween(const TweenCore& core) : index_(core.index), serial_(core.serial) {}

    // Alive: not killed. A finished tween with auto-kill off stays alive.
    bool IsActive() const { return core() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed() const;   // seconds since start, delay included
    float Duration() const;  // one loop, without the delay

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Unscaled time keeps running while the game's time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    // loops -1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    // The object whose destruction ends the tween (set already by the shortcuts).
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    // Runs once when the tween ends for any reason: killed, completed with
    // auto-kill, or its target destroyed. Holders release what they hold here.
    Tween& OnKill(std::function<void()> fn);

    // With complete the tween first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end and runs OnComplete (and ends it, with auto-kill).
    void Complete();
    // Back to the start values and playing again; includeDelay waits the delay again.
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();

    bool operator==(const Tween& o) const { return index_ == o.index_ && serial_ == o.serial_; }

protected:
    friend class Sequence;
    TweenCore* core() const;

private:
    uint32_t index_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace eng
