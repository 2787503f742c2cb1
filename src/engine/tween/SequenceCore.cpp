/*
 * Plays child tweens and callbacks from one clock. The insert methods lay out items and stretch
 * duration; Apply turns progress into a time and moves the children there with Goto. Children are
 * held by index and serial, so one killed elsewhere just stops resolving. Serial 0 marks a
 * callback item.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

bool SequenceCore::Insert(float at, TweenCore& child) {
    if (&child == this || child.nested || child.started || child.elapsed > 0 || child.killed) {
        Log::Warning("a tween that already runs or sits in a sequence cannot be added to one");
        return false;
    }
    if (child.loops < 0) {
        Log::Warning("an endless tween inside a sequence plays one loop");
        child.loops = 1;
    }
    at = std::max(0.0f, at);
    child.nested = true;
    items_.push_back({child.index, child.serial, at, {}, false});
    lastStart_ = at;
    // Span is read once here, so a delay or loop count set on the child later does not stretch the
    // sequence. With duration 2, a child of span 1 placed at 1.5 gives 2.5.
    duration = std::max(duration, at + child.Span());
    return true;
}

// lastStart_ stays as it is, so a Join after a callback still lines up with the last tween.
void SequenceCore::InsertCallback(float at, std::function<void()> fn) {
    at = std::max(0.0f, at);
    items_.push_back({0, 0, at, std::move(fn), false});
    duration = std::max(duration, at);
}

void SequenceCore::AppendInterval(float seconds) { duration += std::max(0.0f, seconds); }

void SequenceCore::Apply(float e) {
    TweenSystem* system = TweenSystem::Current();
    if (!system) return;
    const float now = e >= 1 ? duration : std::max(0.0f, e) * duration;
    if (now < last_) RewindValues();  // a new loop
    last_ = now;
    // Callbacks may add items, so the list is indexed afresh each time.
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        if (items_[i].serial == 0) {
            if (items_[i].fired || now < items_[i].at) continue;
            items_[i].fired = true;
            auto fn = items_[i].callback;
            Call(fn, "sequence callback");
            continue;
        }
        TweenCore* c = system->Resolve(items_[i].index, items_[i].serial);
        if (!c) continue;
        if (c->TargetGone()) {
            system->Kill(*c, false);
            continue;
        }
        const float local = now - items_[i].at;
        if (local < 0 && !c->started) continue;
        // A finished child is left alone past its end, so it does not overwrite what other items
        // write to the same property.
        if (c->complete && local >= c->Span()) continue;
        c->Goto(std::max(0.0f, local));
    }
}

// Going backwards lets the earliest start value win: for x moved from 0 to 5 and then from 5 to 9,
// this writes 5, then 0.
void SequenceCore::RewindValues() {
    TweenSystem* system = TweenSystem::Current();
    for (size_t i = items_.size(); i-- > 0;) {
        items_[i].fired = false;
        if (!system || items_[i].serial == 0) continue;
        if (TweenCore* c = system->Resolve(items_[i].index, items_[i].serial)) c->Rewind();
    }
    last_ = 0;
}

void SequenceCore::KillChildren(TweenSystem& system) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].serial != 0)
            if (TweenCore* c = system.Resolve(items_[i].index, items_[i].serial)) system.Kill(*c, false);
}

}  // namespace eng
