/*
 * Subscribes to three server events and hands each to the code that deals with it. Listen keeps
 * the handle of every subscription, and OnDestroy uses those handles to undo them. The handlers
 * capture nothing; the controller is looked up when an answer arrives.
 */
#include "core/ServerEventListener.h"

#include <string>

#include "core/GameControl.h"
#include "core/RedeemCodes.h"
#include "core/VersionCheck.h"
#include "engine/core/Log.h"

namespace {

// The answers of a redeem-code check go to the controller of the scene now shown.
void ToRedeem(void (*handle)(RedeemCodes&, const EventMessage&), const EventMessage& m) {
    if (GameControl* gc = GameControl::Instance()) handle(gc->redeem(), m);
    else eng::Log::Warning(m.eventName + ": no game controller in this scene");
}

}  // namespace

void ServerEventListener::Start() {
    Listen("OnVerifyGameKeySuccess", [](const EventMessage& m) {
        ToRedeem(
            [](RedeemCodes& r, const EventMessage& m) {
                // The pointer form of any_cast gives null instead of throwing when the data is not
                // a std::string; an empty code is then passed on.
                const std::string* code = std::any_cast<std::string>(&m.data);
                r.OnGameKeyVerified(code ? *code : std::string());
            },
            m);
    });
    Listen("OnVerifyGameKeyFailure",
           [](const EventMessage& m) { ToRedeem([](RedeemCodes& r, const EventMessage&) { r.OnGameKeyRejected(); }, m); });
    Listen("OnGetAppVersion", [](const EventMessage& m) { VersionCheck::CheckAppVersion(m.data); });
}

void ServerEventListener::OnDestroy() {
    for (const auto& [name, handle] : handles_) EventDispatcher::Instance().RemoveEventListener(name, handle);
    handles_.clear();
}

void ServerEventListener::Listen(const char* name, EventHandler handler) {
    // Only the pointer to the name is kept for OnDestroy, so names must outlive this object, as
    // string literals do.
    handles_.emplace_back(name, EventDispatcher::Instance().AddEventListener(name, std::move(handler)));
}
