#pragma once
// Tweens remembered so that they can be killed at once (the punch tweens of list
// cells stay alive after they end until the panel that shows them opens or closes).
#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

class TweenList {
public:
    // Adds the tween unless it is listed already; logs "TweenerList: " and the size.
    void Add(eng::Tween tween);
    // Kills every listed tween without completing it and empties the list.
    void KillAll();
    size_t size() const { return tweens_.size(); }

private:
    std::vector<eng::Tween> tweens_;
};
