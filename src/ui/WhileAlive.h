#pragma once
// A control's action that runs f on the panel manager only if the manager is
// still there when the control fires.
#include "ui/UIManager.h"

template <class F>
UIManager::Action WhileAlive(UIManager& ui, F f) {
    eng::Ref<UIManager> self(&ui);
    return [self, f] {
        if (UIManager* m = self.get()) f(*m);
    };
}
