#pragma once
// Plays the states of an AnimatorController: per layer one current state (and,
// during a cross-fade, the next one), parameters that drive transitions, and
// events at normalised times that call component handlers by name through
// GameObject::SendMessage (register them with MessageTable::Add).
//
// Normalised time keeps growing across loops: 2.25 is the third loop at 25 %.
// An event fires once per loop that passes it, also when one frame skips over
// several loops; a state that does not loop fires its events once.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// What a layer plays, read at one moment.
struct AnimatorStateInfo {
    const AnimatorState* state = nullptr;
    float normalizedTime = 0;

    bool valid() const { return state != nullptr; }
    const std::string& name() const;
    const std::string& tag() const;
    float length() const { return state ? state->length : 0; }
    bool loop() const { return state && state->loop; }
    bool IsName(std::string_view n) const { return state && state->name == n; }
    bool IsTag(std::string_view t) const { return state && state->tag == t; }
};

class Animator : public Animated {
public:
    // Play's default: a state already playing goes on, any other starts at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    Animator(const Animator& other);

    // Authored: "controller" (data asset key), "speed", "keepStateOnDisable", "unscaledTime".
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Off: each enabling starts again from the default states and parameter values.
    bool keepStateOnDisable = false;
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s > 0 ? s : 0; }

    // layer -1 takes the first layer that has the state. False for an unknown state.
    bool Play(std::string_view state, float normalizedTime = kKeepTime, int layer = -1);
    // Fades into the state over seconds of animation time.
    bool CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition uses it (once) or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Back to the default states and parameter values.
    void Rebind();
    // Raised when a layer enters a state (played, or the target of a starting fade).
    UiEvent<int, const AnimatorStateInfo&> onStateEnter;

    void OnEnable() override;
    void Advance(float dt) override;

private:
    struct Playing {
        int state = -1;
        double time = 0;  // normalised
        bool fresh = true;  // events at the very start time still fire
    };
    struct LayerRun {
        Playing current, next;
        float fadeElapsed = 0, fadeDuration = 0;
    };

    const AnimatorState* StateOf(int layer, const Playing& p) const;
    int ParameterIndex(std::string_view name, ParameterType type) const;
    void Set(std::string_view name, ParameterType type, float value);
    float Get(std::string_view name, ParameterType type) const;
    bool Find(std::string_view state, int& layer, int& index) const;
    void Enter(int layer, int state, double time, float fadeSeconds);
    // Advances one playing state; false when an event changed the animator's state.
    bool AdvanceState(int layer, Playing& p, float dt);
    void CheckTransitions(int layer);
    bool Holds(const AnimatorCondition& c) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    float speed_ = 1;
    uint64_t changes_ = 0;  // grows with every state change
    mutable std::vector<std::string> warned_;
};

}  // namespace eng
