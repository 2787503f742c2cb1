#pragma once
// Moves a position from where it is through way points along straight segments.
// With constant speed the time follows the distance; otherwise each segment
// takes the same time.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class PathTween : public TweenCore {
public:
    PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> wayPoints,
              float seconds, bool constantSpeed);

protected:
    void Capture() override;
    void Apply(float e) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> wayPoints_;
    std::vector<Vector3> points_;   // the start, then the way points
    std::vector<float> distances_;  // from the start to each point
    bool constantSpeed_;
};

}  // namespace eng
