#pragma once
// A panel handler that reaches the live controller when it runs, so an event
// never holds on to a controller that has gone.
#include "core/GameControl.h"

template <class F>
auto OnController(F f) {
    return [f](auto&&... args) {
        if (GameControl* gc = GameControl::Instance()) f(*gc, args...);
    };
}
