/*
 * Holds the one set of platform services and hands out references to them. Every slot starts with
 * a null service, and each Set overload goes through Replace, which never stores an empty pointer.
 * That is why the accessors can dereference without a check.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

struct Services {
    std::unique_ptr<Display> display = std::make_unique<NullDisplay>();
    std::unique_ptr<Clipboard> clipboard = std::make_unique<NullClipboard>();
    std::unique_ptr<LinkOpener> linkOpener = std::make_unique<NullLinkOpener>();
    std::unique_ptr<AppLifetime> appLifetime = std::make_unique<NullAppLifetime>();
    std::unique_ptr<Reachability> reachability = std::make_unique<NullReachability>();
};

// Built on first use, so code running during static initialization elsewhere can already reach the
// services.
Services& services() {
    static Services s;
    return s;
}

// Null cannot be deduced and must be named by the caller; Base follows from the slot.
template <class Null, class Base>
void Replace(std::unique_ptr<Base>& slot, std::unique_ptr<Base> service, const char* what) {
    if (!service) {
        Log::Warning(std::string("Platform: no ") + what + " given; using the headless one");
        service = std::make_unique<Null>();
    }
    // Destroys the previous service, so references obtained earlier from the accessor dangle.
    slot = std::move(service);
}

}  // namespace

Display& Platform::display() { return *services().display; }
Clipboard& Platform::clipboard() { return *services().clipboard; }
LinkOpener& Platform::linkOpener() { return *services().linkOpener; }
AppLifetime& Platform::appLifetime() { return *services().appLifetime; }
Reachability& Platform::reachability() { return *services().reachability; }

void Platform::Set(std::unique_ptr<Display> s) { Replace<NullDisplay>(services().display, std::move(s), "display"); }
void Platform::Set(std::unique_ptr<Clipboard> s) {
    Replace<NullClipboard>(services().clipboard, std::move(s), "clipboard");
}
void Platform::Set(std::unique_ptr<LinkOpener> s) {
    Replace<NullLinkOpener>(services().linkOpener, std::move(s), "link opener");
}
void Platform::Set(std::unique_ptr<AppLifetime> s) {
    Replace<NullAppLifetime>(services().appLifetime, std::move(s), "app lifetime");
}
void Platform::Set(std::unique_ptr<Reachability> s) {
    Replace<NullReachability>(services().reachability, std::move(s), "network reachability");
}

// Replaces all five services at once, which ends the life of every installed one.
void Platform::ResetToNull() { services() = Services{}; }

}  // namespace eng
