/*
 * BeginDelay turns the button off and starts a named routine that turns it on again, unless a flag
 * set meanwhile tells it not to.
 */
#include "ui/ButtonActiveDelay.h"

#include "engine/assets/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ButtonActiveDelay::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead(data, ctx, "ButtonActiveDelay").Seconds("delayTime", delayTime);
}

void ButtonActiveDelay::BeginDelay() {
    if (delayTime <= 0) return;
    if (!button_) button_ = GetComponent<eng::Button>();
    if (!button_) {
        eng::Log::Error("No Button");
        return;
    }
    button_->set_interactable(false);
    // Ends an earlier wait first; otherwise its end would enable the button before the new delay
    // is over.
    StopRoutine("SetEnable");
    StartRoutine(SetEnable(), "SetEnable");
}

void ButtonActiveDelay::OnDisable() {
    StopRoutine("SetEnable");
    // Cleared so that the flag does not spill over into the next wait.
    keepDisabled_ = false;
}

eng::Routine ButtonActiveDelay::SetEnable() {
    co_await eng::Wait::Realtime(delayTime);
    if (keepDisabled_) {
        keepDisabled_ = false;
    } else if (eng::Button* b = button_.get()) {
        b->set_interactable(true);
    }
}
