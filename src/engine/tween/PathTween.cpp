/*
 * Turns eased progress into a point on a chain of straight segments. Capture builds the point list
 * and the running distances, and Apply reads both to pick a segment and a fraction within it.
 * Until Capture has run the list is empty and Apply writes nothing.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace eng {

PathTween::PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> wayPoints,
                     float seconds, bool constantSpeed)
    : get_(std::move(get)), set_(std::move(set)), wayPoints_(std::move(wayPoints)), constantSpeed_(constantSpeed) {
    duration = seconds;
}

void PathTween::Capture() {
    points_.clear();
    points_.push_back(get_ ? get_() : Vector3::Zero());
    points_.insert(points_.end(), wayPoints_.begin(), wayPoints_.end());
    distances_.assign(1, 0.0f);
    for (size_t i = 1; i < points_.size(); ++i)
        distances_.push_back(distances_.back() + Vector3::Distance(points_[i - 1], points_[i]));
}

void PathTween::Apply(float e) {
    if (!set_ || points_.empty()) return;
    e = std::clamp(e, 0.0f, 1.0f);
    const size_t segments = points_.size() - 1;
    if (e >= 1 || segments == 0) {
        set_(points_.back());
        return;
    }
    size_t i = 0;
    float f = 0;
    const float total = distances_.back();
    if (constantSpeed_ && total > 0) {
        const float d = e * total;
        // Points at distances 0, 1 and 4 with e = 0.5 give d = 2, so the search returns 2, i
        // becomes 1 and f = (2 - 1) / 3. Equal distances are passed over, which skips zero-length
        // segments.
        i = static_cast<size_t>(std::upper_bound(distances_.begin(), distances_.end(), d) - distances_.begin());
        i = std::clamp<size_t>(i, 1, segments) - 1;
        const float length = distances_[i + 1] - distances_[i];
        f = length > 0 ? (d - distances_[i]) / length : 1.0f;
    } else {
        const float s = e * static_cast<float>(segments);
        // Rounding can lift s to segments when e is just under 1; the limit keeps i + 1 in range.
        i = std::min(static_cast<size_t>(s), segments - 1);
        f = s - static_cast<float>(i);
    }
    set_(Vector3::LerpUnclamped(points_[i], points_[i + 1], f));
}

}  // namespace eng
