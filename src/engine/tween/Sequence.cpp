/*
 * Fills a sequence through its handle. The methods resolve the SequenceCore afresh, pass it a
 * start time and return the handle for chaining. A dead sequence or child handle makes the call do
 * nothing, and a child the core refuses leaves the sequence unchanged.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace eng {

Sequence::Sequence(const SequenceCore& core) : Tween(core) {}

// The cast holds because the constructor takes a SequenceCore; null stays null.
SequenceCore* Sequence::seq() const { return static_cast<SequenceCore*>(core()); }

Sequence& Sequence::Append(Tween t) {
    if (SequenceCore* s = seq())
        if (TweenCore* c = t.core()) s->Insert(s->duration, *c);
    return *this;
}

// With A (1 s) and then B appended, B starts at 1 and a joined C starts at 1 too. On an empty
// sequence the start is 0.
Sequence& Sequence::Join(Tween t) {
    if (SequenceCore* s = seq())
        if (TweenCore* c = t.core()) s->Insert(s->lastStart(), *c);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween t) {
    if (SequenceCore* s = seq())
        if (TweenCore* c = t.core()) s->Insert(at, *c);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = seq()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (SequenceCore* s = seq()) s->InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (SequenceCore* s = seq()) s->InsertCallback(at, std::move(fn));
    return *this;
}

}  // namespace eng
