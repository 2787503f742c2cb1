#pragma once
// A tween made of tweens and callbacks placed on one time line. The children are
// driven by the sequence, in the order they were added; a loop or a restart
// rewinds them (latest first) and plays them again.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // The child must be fresh: not started, not in another sequence.
    bool Insert(float at, TweenCore& child);
    void InsertCallback(float at, std::function<void()> fn);
    void AppendInterval(float seconds);
    // Where the last tween was placed, for Join.
    float lastStart() const { return lastStart_; }

    void KillChildren(TweenSystem& system) override;
    bool CanYoyo() const override { return false; }

protected:
    void Apply(float e) override;
    void RewindValues() override;

private:
    struct Item {
        uint32_t index = 0;  // a tween, when serial is set
        uint64_t serial = 0;
        float at = 0;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items_;
    float lastStart_ = 0;
    float last_ = 0;  // the time last applied
};

}  // namespace eng
