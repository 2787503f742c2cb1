#pragma once
// The static Instance of a scene component. It is set when the component wakes
// and reads as none once that component is destroyed, never as a dangling pointer.
//
//   class GameSound : public eng::Component, public eng::SceneSingleton<GameSound> {
//       void Awake() override { SetInstance(this); }
//   };
#include "engine/core/Object.h"

namespace eng {

template <class T>
class SceneSingleton {
public:
    static T* Instance() { return instance().get(); }

protected:
    static void SetInstance(T* t) { instance() = t; }
    // Sets the instance only when none is alive.
    static void SetInstanceIfNone(T* t) {
        if (!instance()) instance() = t;
    }

private:
    static Ref<T>& instance() {
        static Ref<T> r;
        return r;
    }
};

}  // namespace eng
