/*
 * Logs login outcomes from the event bus while enabled, keeping both handles so that disabling
 * removes exactly these two handlers.
 */
#include "net/CommonLoginBehavior.h"

#include <any>

#include "engine/core/Log.h"

void CommonLoginBehavior::OnEnable() {
    auto& bus = EventDispatcher::Instance();
    onSuccess_ = bus.AddEventListener("OnLoginSuccess", [](const EventMessage&) { eng::Log::Info("登录成功"); });
    onFailure_ = bus.AddEventListener("OnLoginFailure", [](const EventMessage& m) {
        // The pointer form yields null instead of throwing when the data holds no std::string.
        const auto* text = std::any_cast<std::string>(&m.data);
        eng::Log::Info(text ? *text : std::string());
    });
}

void CommonLoginBehavior::OnDisable() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveEventListener("OnLoginSuccess", onSuccess_);
    bus.RemoveEventListener("OnLoginFailure", onFailure_);
}
