/*
 * Forwards handle calls to the tween behind an index and a serial. core() looks the tween up on
 * each call, so no pointer is kept and a tween that ended between two calls is noticed. Setters
 * write a field directly, while Kill and Complete go through the TweenSystem, which runs callbacks
 * and frees memory.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

// Null during OnKill too, since the system marks the tween killed before that callback.
TweenCore* Tween::core() const {
    if (serial_ == 0) return nullptr;
    TweenSystem* s = TweenSystem::Current();
    return s ? s->Resolve(index_, serial_) : nullptr;
}

// Reads true during the delay as well.
bool Tween::IsPlaying() const {
    const TweenCore* c = core();
    return c && !c->paused && !c->complete;
}

// With auto-kill on, a tween outside a sequence is killed right after OnComplete, so later calls
// read false.
bool Tween::IsComplete() const {
    const TweenCore* c = core();
    return c && c->complete;
}

float Tween::Elapsed() const {
    const TweenCore* c = core();
    return c ? c->elapsed : 0;
}

float Tween::Duration() const {
    const TweenCore* c = core();
    return c ? c->duration : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The comparison also turns NaN into 0.
    if (TweenCore* c = core()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenCore* c = core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = core()) {
        if (type == LoopType::Yoyo && !c->CanYoyo()) {
            Log::Warning("a sequence cannot loop back and forth; it restarts instead");
            type = LoopType::Restart;
        }
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* c = core()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (TweenCore* c = core()) c->target = target ? target->Id() : ObjectId{};
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    // core() found a tween, so Current() is not null here.
    if (TweenCore* c = core()) TweenSystem::Current()->Kill(*c, complete);
}

void Tween::Complete() {
    if (TweenCore* c = core()) TweenSystem::Current()->Complete(*c);
}

void Tween::Restart(bool includeDelay) {
    TweenCore* c = core();
    if (!c) return;
    // Rewinding calls setters that may kill this tween; Busy keeps its memory until elapsed is
    // written.
    TweenSystem::Busy busy(*TweenSystem::Current());
    c->Rewind();
    // Starting at the delay makes the next step move at once. The start values captured the first
    // time are used again.
    if (!includeDelay) c->elapsed = c->delay;
}

void Tween::Pause() {
    if (TweenCore* c = core()) c->paused = true;
}

void Tween::Play() {
    if (TweenCore* c = core()) c->paused = false;
}

}  // namespace eng
