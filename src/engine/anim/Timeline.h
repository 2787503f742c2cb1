#pragma once
// A played time line: a duration, a time that runs while playing, events at
// times (handlers called by name through SendMessage), and a stopped event.
// At its end it stops (wrap None), stays on the last moment while still playing
// (Hold) or starts over (Loop).
#include <functional>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/TimedEvents.h"

namespace eng {

enum class TimelineState { Stopped, Playing, Paused };
enum class TimelineWrap { None, Hold, Loop };

class Timeline : public Animated {
public:
    Timeline() = default;
    Timeline(const Timeline& other);

    float duration = 0;
    TimelineWrap wrapMode = TimelineWrap::None;
    bool playOnAwake = false;
    TimedEvents events;  // at seconds

    // Authored: "duration", "wrapMode" ("None", "Hold", "Loop"), "playOnAwake",
    // "unscaledTime", "events": [{"time": s, "function": name}].
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

    // From the start, or on from where it was paused.
    void Play();
    void Pause();
    // Back to time 0; raises the stopped event when it was playing or paused.
    void Stop();
    TimelineState state() const { return state_; }
    bool isPlaying() const { return state_ == TimelineState::Playing; }
    float time() const { return static_cast<float>(time_); }
    // Moves the time without firing events on the way.
    void set_time(float t);

    void AddStoppedListener(std::function<void()> fn) { stopped_.push_back(std::move(fn)); }

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float dt) override;

private:
    TimelineState state_ = TimelineState::Stopped;
    double time_ = 0;
    bool fresh_ = true;  // events at the very start time still fire
    std::vector<std::function<void()>> stopped_;
};

}  // namespace eng
