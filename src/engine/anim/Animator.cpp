/*
 * Plays a controller's states layer by layer, each layer holding a current state and, during a
 * fade, a next one. Play, CrossFade, Rebind and the transitions enter states through Enter, which
 * raises changes_. Advance moves the times, sends the timed events that were crossed and, when no
 * fade runs, looks for a transition. Event handlers and entry listeners may call back into the
 * animator, so AdvanceState compares changes_ around each message and stops once it has moved.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// The accessors below return references, so the empty case needs a string that outlives the call.
const std::string kEmpty;
}

const std::string& AnimatorStateInfo::name() const { return state ? state->name : kEmpty; }
const std::string& AnimatorStateInfo::tag() const { return state ? state->tag : kEmpty; }

// Parameter values and playing states go to the copy, but entry listeners, warned names and the
// change counter do not. Unless keepStateOnDisable is set, the copied states last only until
// OnEnable rebinds.
Animator::Animator(const Animator& other)
    : Animated(other),
      keepStateOnDisable(other.keepStateOnDisable),
      controller_(other.controller_),
      values_(other.values_),
      layers_(other.layers_),
      speed_(other.speed_) {}

void Animator::Load(const nlohmann::json& data, LoadContext& ctx) {
    Animated::Load(data, ctx);
    set_speed(jsonread::Float(data, "speed", speed_));
    keepStateOnDisable = jsonread::Bool(data, "keepStateOnDisable", keepStateOnDisable);
    std::string key = jsonread::String(data, "controller");
    if (key.empty()) return;
    auto c = AnimatorController::Load(key);
    if (!c) Log::Error("animator controller '" + key + "' could not be loaded");
    // A failed load still passes through here and leaves the animator without a controller, so
    // Advance does nothing.
    SetController(std::move(c));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Another controller may have other parameters, so each name may be warned about once more.
    warned_.clear();
    Rebind();
}

void Animator::Rebind() {
    // Raised even when no controller follows, so that an AdvanceState in progress learns that its
    // layers are gone.
    ++changes_;
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    // All layers exist before the first is entered, as an entry listener may ask about any of
    // them.
    layers_.resize(controller_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) Enter(static_cast<int>(i), controller_->layers[i].defaultState, 0, 0);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // Without keepStateOnDisable each enabling resets parameters and states to their defaults;
    // with it, an animator that has no layers yet is still bound.
    if (!keepStateOnDisable || layers_.empty()) Rebind();
}

// ---------------------------------------------------------------- parameters

int Animator::ParameterIndex(std::string_view name, ParameterType type) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    // The type must match too: SetBool on a Trigger parameter writes nothing, and GetBool on it
    // reads false.
    if (i >= 0 && controller_->parameters[static_cast<size_t>(i)].type == type) return i;
    // Said once per name: callers often set a parameter every frame.
    std::string n(name);
    if (std::find(warned_.begin(), warned_.end(), n) == warned_.end()) {
        warned_.push_back(n);
        Log::Warning("animator of " + gameObject().name() + ": parameter '" + n +
                     (i < 0 ? "' does not exist" : "' has another type"));
    }
    return -1;
}

void Animator::Set(std::string_view name, ParameterType type, float value) {
    int i = ParameterIndex(name, type);
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

float Animator::Get(std::string_view name, ParameterType type) const {
    int i = ParameterIndex(name, type);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}

void Animator::SetBool(std::string_view name, bool value) { Set(name, ParameterType::Bool, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return Get(name, ParameterType::Bool) != 0; }
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, ParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(Get(name, ParameterType::Int)));
}
void Animator::SetFloat(std::string_view name, float value) { Set(name, ParameterType::Float, value); }
float Animator::GetFloat(std::string_view name) const { return Get(name, ParameterType::Float); }
void Animator::SetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 0); }

bool Animator::Holds(const AnimatorCondition& c) const {
    const float v = values_[static_cast<size_t>(c.parameter)];
    switch (c.mode) {
        case ConditionMode::If: return v != 0;
        case ConditionMode::IfNot: return v == 0;
        case ConditionMode::Greater: return v > c.threshold;
        case ConditionMode::Less: return v < c.threshold;
        case ConditionMode::Equals: return v == c.threshold;
        case ConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::StateOf(int layer, const Playing& p) const {
    // A state of -1 means none is playing. The pointer returned belongs to the controller and is
    // valid only as long as that is.
    if (!controller_ || p.state < 0) return nullptr;
    return &controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Playing& p = layers_[static_cast<size_t>(layer)].current;
    return {StateOf(layer, p), static_cast<float>(p.time)};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Playing& p = layers_[static_cast<size_t>(layer)].next;
    return {StateOf(layer, p), static_cast<float>(p.time)};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next.state >= 0;
}

// The layer is both input and output: a negative one searches all layers and is replaced by the
// first that has the state.
bool Animator::Find(std::string_view state, int& layer, int& index) const {
    if (controller_) {
        for (int l = 0; l < layerCount(); ++l) {
            if (layer >= 0 && l != layer) continue;
            index = controller_->layers[static_cast<size_t>(l)].FindState(state);
            if (index >= 0) {
                layer = l;
                return true;
            }
        }
    }
    Log::Warning("animator of " + gameObject().name() + ": no state '" + std::string(state) + "'" +
                 (layer >= 0 ? " in layer " + std::to_string(layer) : ""));
    return false;
}

void Animator::Enter(int layer, int state, double time, float fadeSeconds) {
    ++changes_;
    LayerRun& r = layers_[static_cast<size_t>(layer)];
    // Marked fresh so that the first step also counts an event placed exactly at the start time.
    Playing p{state, time, true};
    // With a fade the current state keeps running and a next state already waiting is replaced;
    // without one the switch is immediate and any fade is dropped.
    if (fadeSeconds > 0) {
        r.next = p;
        r.fadeElapsed = 0;
        r.fadeDuration = fadeSeconds;
    } else {
        r.current = p;
        r.next = {};
    }
    // Listeners run last, after the new state is stored, so a state they start themselves is not
    // overwritten.
    if (onStateEnter.listenerCount() > 0) {
        AnimatorStateInfo info{StateOf(layer, p), static_cast<float>(time)};
        Guarded(gameObject().name(), "animator state entry", [&] { onStateEnter.Invoke(layer, info); });
    }
}

bool Animator::Play(std::string_view state, float normalizedTime, int layer) {
    int index = -1;
    if (!Find(state, layer, index)) return false;
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    if (normalizedTime == kKeepTime) {
        // Keeping the time makes repeated calls harmless: the state runs on instead of restarting.
        // If it is fading out to another state, the call goes on, drops the fade and starts it
        // again from 0.
        if (r.current.state == index && r.next.state < 0) return true;
        normalizedTime = 0;
    }
    Enter(layer, index, std::max(0.0f, normalizedTime), 0);
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    int index = -1;
    if (!Find(state, layer, index)) return false;
    // With seconds of 0 or less, Enter switches at once.
    Enter(layer, index, std::max(0.0f, normalizedTime), seconds);
    return true;
}

// ---------------------------------------------------------------- the step

void Animator::Advance(float dt) {
    if (!controller_) return;
    auto keep = controller_;  // an event may swap the controller; its events stay valid till we return
    const float d = dt * speed_;
    // The count is read again each round because an event may swap the controller and with it the
    // number of layers.
    for (int l = 0; l < layerCount(); ++l) {
        // An event that changes the state ends this layer's step; one that disables us ends all.
        if (!AdvanceState(l, layers_[static_cast<size_t>(l)].current, d)) {
            if (!isActiveAndEnabled()) return;
            continue;
        }
        // Transitions are looked for only outside a fade, so a running fade is not interrupted by
        // another transition.
        if (layers_[static_cast<size_t>(l)].next.state < 0) {
            CheckTransitions(l);
            continue;
        }
        if (!AdvanceState(l, layers_[static_cast<size_t>(l)].next, d)) {
            if (!isActiveAndEnabled()) return;
            continue;
        }
        LayerRun* r = &layers_[static_cast<size_t>(l)];
        // Fades follow the animator's speed: at speed 2 a fade of 0.5 s is over after 0.25 s. The
        // next state then becomes current and keeps the time it has reached.
        r->fadeElapsed += d;
        if (r->fadeElapsed >= r->fadeDuration) {
            r->current = r->next;
            r->next = {};
            ++changes_;
        }
    }
}

bool Animator::AdvanceState(int layer, Playing& p, float dt) {
    const AnimatorState* s = StateOf(layer, p);
    if (!s) return true;
    const double from = p.time;
    // Time is counted in state lengths: 0.1 s at speed 1 in a state 2 s long adds 0.05. A negative
    // speed holds the time still instead of running it back.
    const double to = from + std::max(0.0, static_cast<double>(dt) * s->speed / s->length);
    const bool includeFrom = p.fresh;
    // Stored before any event is sent: handlers see the new time, and p may no longer refer to a
    // live layer once one of them has changed the state.
    p.time = to;
    p.fresh = false;
    if (s->events.empty()) return true;
    std::vector<const TimedEvent*> crossed;
    s->events.Crossed(from, to, includeFrom, 1, s->loop, crossed);
    const uint64_t before = changes_;
    for (const TimedEvent* e : crossed) {
        Guarded(gameObject().name(), "animation event", [&] { gameObject().SendMessage(e->message); });
        // The remaining crossed events are dropped, since they belong to a state that was left or
        // to an animator now disabled.
        if (changes_ != before || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::CheckTransitions(int layer) {
    const AnimatorLayer& data = controller_->layers[static_cast<size_t>(layer)];
    const Playing& cur = layers_[static_cast<size_t>(layer)].current;
    const AnimatorState* s = StateOf(layer, cur);
    if (!s) return;
    // Transitions from any state come first; they never re-enter the state playing.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : data.transitions) {
            // Pass 0 takes only transitions from any state, pass 1 only those leaving the current
            // one; within a pass the list order decides.
            if ((pass == 0) != (t.from < 0) || (t.from >= 0 && t.from != cur.state)) continue;
            if (t.from < 0 && t.to == cur.state) continue;
            if (t.hasExitTime) {
                // Below 1 on a looping state the exit point comes round every loop.
                double at = s->loop && t.exitTime < 1 ? cur.time - std::floor(cur.time) : cur.time;
                // A looping state at 3.95 counts as 0.95, so an exit time of 0.9 is met; an exit
                // time of 1.5 is compared with 3.95 itself.
                if (at < t.exitTime) continue;
            }
            // With no conditions this holds at once, so only the exit time, if there is one,
            // delays such a transition.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                             [this](const AnimatorCondition& c) { return Holds(c); }))
                continue;
            // Triggers are used up only by a transition that is taken, so an unmatched one stays
            // set. Clearing them before Enter keeps a trigger that an entry listener sets again;
            // later layers no longer see the cleared one.
            for (const AnimatorCondition& c : t.conditions)
                if (controller_->parameters[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
                    values_[static_cast<size_t>(c.parameter)] = 0;
            Enter(layer, t.to, 0, t.duration);
            // One transition per layer and step; leaving here also matters because a listener in
            // Enter may have replaced the data this loop walks.
            return;
        }
}

}  // namespace eng
