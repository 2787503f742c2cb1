#pragma once
// Runs every tween of the world after LateUpdate, each on scaled or unscaled time.
// Tweens made during the step start with the next frame; a killed tween's memory
// is kept until no tween code is on the stack, so callbacks may start, kill or
// restart tweens (their own included) freely.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class TweenSystem : public System {
public:
    TweenSystem() { slots_.emplace_back(); }  // slot 0 stays empty: a default handle finds nothing
    ~TweenSystem() override;

    // The system of the current world; nullptr without one.
    static TweenSystem* Current();

    void AfterLateUpdate() override;
    // Advances every running tween by the given deltas (the loop passes the frame's).
    void Step(float scaledDelta, float unscaledDelta);

    // Takes ownership; returns the tween's (index, serial).
    TweenCore& Add(std::unique_ptr<TweenCore> core);
    // The live tween behind a handle, or nullptr.
    TweenCore* Resolve(uint32_t index, uint64_t serial) const;

    // Ends a tween: with complete it first jumps to the end (OnComplete); then OnKill.
    void Kill(TweenCore& core, bool complete);
    void Complete(TweenCore& core);
    // Kills every tween (not those inside sequences) whose target is the object.
    int KillTweensOf(ObjectId target, bool complete);
    int KillAll(bool complete);
    // Tweens alive (running, waiting or kept after finishing), sequences' children included.
    size_t aliveCount() const { return alive_; }

    // Keeps freed memory away while tween code runs.
    class Busy {
    public:
        explicit Busy(TweenSystem& s) : s_(s) { ++s_.busy_; }
        ~Busy() {
            if (--s_.busy_ == 0) s_.FlushDead();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenSystem& s_;
    };

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint64_t serial = 0;
    };
    struct Entry {
        uint32_t index;
        uint64_t serial;
    };
    void FlushDead();
    void Free(uint32_t index);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Entry> running_;
    std::vector<Entry> added_;
    std::vector<uint32_t> dead_;
    int busy_ = 0;
    size_t alive_ = 0;
};

}  // namespace eng
