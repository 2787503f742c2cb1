#pragma once
// The state of one tween, owned by the TweenSystem and reached through Tween
// handles. A tween waits out its delay, captures its start values, then writes
// its target each frame until it completes; loops replay it.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // ---- settings ----
    float duration = 0;  // one loop, without the delay
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1 plays forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;  // off: a finished tween stays alive for Restart
    ObjectId target;       // none: the tween has no target object
    std::function<void()> onComplete, onUpdate, onKill;

    // ---- state ----
    float elapsed = 0;  // seconds since (re)start, delay included
    bool started = false;  // start values captured
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // driven by a sequence, not by the system
    uint32_t index = 0;
    uint64_t serial = 0;

    bool TargetGone() const { return !target.IsNone() && !Object::Resolve(target); }
    // Seconds from start to end, delay included; an endless tween counts one loop.
    float Span() const;
    // Moves to time t (delay included), writes the target and runs the callbacks
    // that are due. toEnd jumps to the very end, also of an endless tween.
    void Goto(float t, bool toEnd = false);
    // Back to the start values, not complete, ready to play again.
    void Rewind();

    // Runs a callback so that neither a throw nor a callback replacing itself harms the tween.
    static void Call(const std::function<void()>& fn, const char* what);

protected:
    virtual void Capture() {}
    // Writes the value at eased progress e: exactly the start at 0, the end at 1.
    virtual void Apply(float e) = 0;
    // Writes the start values again (a sequence rewinds its children).
    virtual void RewindValues() { Apply(Evaluate(ease, 0)); }

public:
    // A sequence ends its children with itself.
    virtual void KillChildren(class TweenSystem&) {}
    // Sequences replay by restarting only.
    virtual bool CanYoyo() const { return true; }
};

}  // namespace eng
