/*
 * Runs a clock that sends its events to the game object as messages and tells listeners when it
 * stops. Advance moves the time only while playing, and fresh_ marks that an event exactly at the
 * current time is still due.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace eng {

// Copies the settings and events but not the playback state or the stopped listeners.
Timeline::Timeline(const Timeline& other)
    : Animated(other),
      duration(other.duration),
      wrapMode(other.wrapMode),
      playOnAwake(other.playOnAwake),
      events(other.events) {}

void Timeline::Load(const nlohmann::json& data, LoadContext& ctx) {
    Animated::Load(data, ctx);
    duration = std::max(0.0f, jsonread::Float(data, "duration", duration));
    playOnAwake = jsonread::Bool(data, "playOnAwake", playOnAwake);
    std::string wrap = jsonread::String(data, "wrapMode", "None");
    if (wrap == "Hold") wrapMode = TimelineWrap::Hold;
    else if (wrap == "Loop") wrapMode = TimelineWrap::Loop;
    else if (wrap == "None") wrapMode = TimelineWrap::None;
    else Log::Warning(ctx.source() + ": timeline wrap mode '" + wrap + "' is unknown (None, Hold or Loop)");
    // Needs duration to be read already, as it is the limit for event times.
    if (auto ev = data.find("events"); ev != data.end()) events.Load(*ev, duration, ctx.source() + " timeline");
}

void Timeline::Play() {
    // Resuming from a pause leaves fresh_ alone, so an event at the pause time doesn't fire twice.
    if (state_ == TimelineState::Stopped) fresh_ = true;
    state_ = TimelineState::Playing;
}

void Timeline::Pause() {
    if (state_ == TimelineState::Playing) state_ = TimelineState::Paused;
}

// Always rewinds, but notifies only if it was playing or paused. The state is reset first, so a
// listener may call Play, and a nested Stop notifies nobody.
void Timeline::Stop() {
    const bool was = state_ != TimelineState::Stopped;
    state_ = TimelineState::Stopped;
    time_ = 0;
    fresh_ = true;
    if (!was) return;
    auto listeners = stopped_;  // a listener may add listeners
    for (auto& fn : listeners) Guarded(gameObject().name(), "timeline stopped event", fn);
}

void Timeline::set_time(float t) {
    time_ = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(duration));
    fresh_ = true;
}

void Timeline::OnEnable() {
    Animated::OnEnable();
    if (playOnAwake) Play();
}

void Timeline::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void Timeline::Advance(float dt) {
    if (state_ != TimelineState::Playing) return;
    const double from = time_, end = duration;
    double to = from + std::max(0.0f, dt);
    const bool loop = wrapMode == TimelineWrap::Loop && end > 0;
    if (!loop) to = std::min(to, end);
    std::vector<const TimedEvent*> crossed;
    events.Crossed(from, to, fresh_, end, loop, crossed);
    fresh_ = false;
    // Stored before the handlers run, so they see the new time. With duration 2, a step of 1 from
    // 1.5 reaches 2.5 and leaves 0.5.
    time_ = loop ? std::fmod(to, end) : to;
    const double after = time_;
    for (const TimedEvent* e : crossed) {
        Guarded(gameObject().name(), "timeline event", [&] { gameObject().SendMessage(e->message); });
        // A handler that stops, restarts or moves the time line takes over from here.
        if (state_ != TimelineState::Playing || !isActiveAndEnabled() || time_ != after) return;
    }
    // Hold stays in the playing state at the end, where further steps cross nothing new.
    if (!loop && to >= end && wrapMode == TimelineWrap::None) Stop();
}

}  // namespace eng
