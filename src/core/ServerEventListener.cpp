#include "core/ServerEventListener.h"

#include "core/VersionCheck.h"

void ServerEventListener::Start() {
    Listen("OnGetAppVersion", [](const EventMessage& m) { VersionCheck::CheckAppVersion(m.data); });
}

void ServerEventListener::OnDestroy() {
    for (const auto& [name, handle] : handles_) EventDispatcher::Instance().RemoveEventListener(name, handle);
    handles_.clear();
}

void ServerEventListener::Listen(const char* name, EventHandler handler) {
    handles_.emplace_back(name, EventDispatcher::Instance().AddEventListener(name, std::move(handler)));
}
