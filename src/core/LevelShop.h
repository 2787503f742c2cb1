#pragma once
// A shop a level scene may hold, opened when the level is won and before the
// result panel. The level flow knows only this face; the scene's shop component
// registers itself when it wakes and reads as none once it is destroyed.
#include <functional>

#include "engine/core/Component.h"

class LevelShop {
public:
    virtual ~LevelShop() = default;
    // Runs the shop; `end` runs once it has closed.
    virtual void OpenShop(std::function<void()> end) = 0;

    // The live shop of the loaded level, or none.
    static LevelShop* Current() { return dynamic_cast<LevelShop*>(current().get()); }

protected:
    static void SetCurrent(eng::Component* shop) { current() = shop; }

private:
    static eng::Ref<eng::Component>& current() {
        static eng::Ref<eng::Component> r;
        return r;
    }
};
