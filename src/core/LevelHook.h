#pragma once
// The one live object of a level that the level flow reaches through a face of
// its own (the merchant's shop, the whale): the scene's component registers
// itself when it wakes, and the face reads as none once it is destroyed, so the
// flow never holds a dangling pointer across scene changes.
#include "engine/core/Component.h"

template <class Face>
class LevelHook {
public:
    // The live one of the loaded level, or none.
    static Face* Current() { return dynamic_cast<Face*>(current().get()); }

protected:
    static void SetCurrent(eng::Component* c) { current() = c; }

private:
    static eng::Ref<eng::Component>& current() {
        static eng::Ref<eng::Component> r;
        return r;
    }
};
