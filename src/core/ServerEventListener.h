#pragma once
// Ties the server's answers to the game: a verified or refused redeem code and
// the newest app version. It sits on the "Boot" object, so answers are handled
// in every scene, and it unregisters when destroyed, so no answer is handled twice.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "net/EventDispatcher.h"

class ServerEventListener : public eng::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void Listen(const char* name, EventHandler handler);
    std::vector<std::pair<const char*, ListenerHandle>> handles_;
};
