#pragma once
// The start-up's question for the newest app version. The answer is remembered
// in ServerAppVersion; a newer major version (every part but the last) than the
// one remembered offers, once, to open the store page.
#include <any>

namespace eng { class Component; }

struct VersionCheck {
    static constexpr const char* kWaitName = "GetAppVersionWait";
    // Asks now when connected, else connects and waits in a routine of the owner
    // (up to 5 s, then gives up silently).
    static void RequestAppVersion(eng::Component& owner);
    // The answer "OnGetAppVersion": the server's version text or none.
    static void CheckAppVersion(const std::any& payload);
};
