#pragma once
// A shop a level scene may hold, opened when the level is won and before the
// result panel. The level flow knows only this face; the scene's shop component
// registers itself when it wakes (see LevelHook).
#include <functional>

#include "core/LevelHook.h"

class LevelShop : public LevelHook<LevelShop> {
public:
    virtual ~LevelShop() = default;
    // Runs the shop; `end` runs once it has closed.
    virtual void OpenShop(std::function<void()> end) = 0;
};
