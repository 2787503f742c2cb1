#pragma once
// Runs engine-called game code so that no exception crosses a frame: a throw is
// logged as "<what> of <who> failed: <reason>" and the frame goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {

template <class F>
bool Guarded(std::string_view who, const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + std::string(who) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + std::string(who) + " failed");
    }
    return false;
}

}  // namespace eng
