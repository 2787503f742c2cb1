#pragma once
// A handle to a sequence: tweens and callbacks on one time line, played as one
// tween (its own delay, loops, callbacks, kill and complete).
//
//   Tweens::NewSequence().Append(inTween).AppendInterval(2).Append(outTween)
//       .OnComplete([] { ... });
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const SequenceCore& core);

    // After everything placed so far.
    Sequence& Append(Tween t);
    // At the same start as the tween placed last.
    Sequence& Join(Tween t);
    Sequence& Insert(float at, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    SequenceCore* seq() const;
};

}  // namespace eng
