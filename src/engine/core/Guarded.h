#pragma once
// Runs game code so that no exception crosses a frame: a throw is logged with
// who was running what, and the caller goes on.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

template <class F>
void Guarded(std::string_view who, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + std::string(who) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + std::string(who) + " failed");
    }
}

template <class F>
void Guarded(const Component& c, const char* what, F&& f) {
    Guarded(c.gameObject().name(), what, std::forward<F>(f));
}

}  // namespace eng
