/*
 * Owns a world's tweens in reusable slots and advances them in Step. Add queues a tween, Step
 * drives it, and Kill marks it dead and queues its slot. Memory is released by FlushDead when the
 * last Busy scope closes, so code that runs callbacks must hold a Busy while it still uses a core.
 * Serials tell a reused slot from the tween a handle meant.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Serials are unique across worlds, so a handle from an old world never matches.
uint64_t g_nextSerial = 1;
}  // namespace

TweenSystem::~TweenSystem() {
    // The world is going away: tweens end without callbacks into half-destroyed objects.
    for (auto& s : slots_) s.core.reset();
}

TweenSystem* TweenSystem::Current() {
    return World::HasCurrent() ? World::Current().GetSystem<TweenSystem>() : nullptr;
}

void TweenSystem::AfterLateUpdate() { Step(Time::deltaTime(), Time::unscaledDeltaTime()); }

TweenCore& TweenSystem::Add(std::unique_ptr<TweenCore> core) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    core->index = index;
    core->serial = g_nextSerial++;
    slots_[index].serial = core->serial;
    // The core lives on the heap, so the returned reference stays valid when slots_ grows.
    slots_[index].core = std::move(core);
    added_.push_back({index, slots_[index].serial});
    ++alive_;
    return *slots_[index].core;
}

// A killed tween counts as gone although its memory may still be there. A handle (3, 5) finds
// nothing once slot 3 holds serial 9.
TweenCore* TweenSystem::Resolve(uint32_t index, uint64_t serial) const {
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    if (s.serial != serial || !s.core || s.core->killed) return nullptr;
    return s.core.get();
}

void TweenSystem::Step(float scaledDelta, float unscaledDelta) {
    Busy busy(*this);
    running_.insert(running_.end(), added_.begin(), added_.end());
    added_.clear();
    const size_t n = running_.size();  // tweens made by callbacks wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = Resolve(running_[i].index, running_[i].serial);
        if (!c || c->nested) continue;
        if (c->TargetGone()) {  // also ends a finished tween kept for Restart
            Kill(*c, false);
            continue;
        }
        if (c->paused || c->complete) continue;
        c->Goto(c->elapsed + (c->unscaled ? unscaledDelta : scaledDelta));
        // A Restart in OnComplete clears complete, so such a tween is not ended here.
        if (c->complete && c->autoKill && !c->killed) Kill(*c, false);
    }
    // Finished tweens with auto-kill off stay in the list, so a Restart makes them run again
    // without being added.
    std::erase_if(running_, [this](const Entry& e) {
        const TweenCore* c = Resolve(e.index, e.serial);
        return !c || c->nested;
    });
}

void TweenSystem::Kill(TweenCore& core, bool complete) {
    if (core.killed) return;
    Busy busy(*this);
    // For a sequence this drives the children to their ends before they are killed below.
    if (complete && !core.complete) core.Goto(0, true);
    if (core.killed) return;  // a completion callback killed it already
    // Set before OnKill, so a second Kill from that callback returns at once.
    core.killed = true;
    TweenCore::Call(core.onKill, "OnKill");
    core.KillChildren(*this);
    dead_.push_back(core.index);
}

void TweenSystem::Complete(TweenCore& core) {
    if (core.killed || core.complete) return;
    Busy busy(*this);
    core.Goto(0, true);
    // A nested tween is kept, as its sequence may rewind it for another loop.
    if (core.complete && core.autoKill && !core.nested) Kill(core, false);
}

int TweenSystem::KillTweensOf(ObjectId target, bool complete) {
    if (target.IsNone()) return 0;
    Busy busy(*this);
    int count = 0;
    // Indexing copes with callbacks that grow slots_. Children of sequences are neither killed nor
    // counted on their own.
    for (size_t i = 1; i < slots_.size(); ++i) {
        TweenCore* c = slots_[i].core.get();
        if (!c || c->killed || c->nested || !(c->target == target)) continue;
        Kill(*c, complete);
        ++count;
    }
    return count;
}

int TweenSystem::KillAll(bool complete) {
    Busy busy(*this);
    int count = 0;
    for (size_t i = 1; i < slots_.size(); ++i) {
        TweenCore* c = slots_[i].core.get();
        if (!c || c->killed || c->nested) continue;
        Kill(*c, complete);
        ++count;
    }
    return count;
}

void TweenSystem::FlushDead() {
    // Freeing a sequence frees its children through their own kills, queued here too.
    while (!dead_.empty()) {
        std::vector<uint32_t> batch;
        // The swap lets destructors of captured objects queue more kills without changing the
        // batch being walked.
        batch.swap(dead_);
        for (uint32_t index : batch) Free(index);
    }
}

void TweenSystem::Free(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.core) return;
    s.core.reset();
    s.serial = 0;
    free_.push_back(index);
    --alive_;
}

}  // namespace eng
