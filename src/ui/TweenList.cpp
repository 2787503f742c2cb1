/*
 * Keeps one entry per tween by a linear search, and KillAll kills from a detached list, so tweens
 * added by its callbacks stay listed for the next call.
 */
#include "ui/TweenList.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

void TweenList::Add(eng::Tween tween) {
    if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
    eng::Log::Info("TweenerList: " + std::to_string(tweens_.size()));
}

void TweenList::KillAll() {
    if (tweens_.empty()) return;
    std::vector<eng::Tween> listed;
    listed.swap(tweens_);  // a kill callback may remember new tweens
    for (eng::Tween& t : listed) t.Kill();
}
