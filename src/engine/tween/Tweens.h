#pragma once
// Making tweens. Each returns a handle to a new tween that starts playing in the
// frame it was made (after LateUpdate), with the default ease (OutQuad), scaled
// time and auto-kill on. Transform shortcuts target the transform's object, so
// destroying it ends the tween; getter/setter forms take the target to watch
// (may be nullptr), which is how UI images, texts and canvas groups plug in.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

struct PathOptions {
    bool local = false;         // move the local position instead of the world position
    bool constantSpeed = true;  // time follows distance; off: every segment takes the same time
};

class Tweens {
public:
    // ---- any value through a getter and a setter ----
    static Tween To(const Object* target, Getter<float> get, Setter<float> set, float end, float seconds);
    static Tween To(const Object* target, Getter<Vector2> get, Setter<Vector2> set, Vector2 end, float seconds);
    static Tween To(const Object* target, Getter<Vector3> get, Setter<Vector3> set, Vector3 end, float seconds);
    static Tween To(const Object* target, Getter<Color> get, Setter<Color> set, Color end, float seconds);
    static Tween To(const Object* target, Getter<Quaternion> get, Setter<Quaternion> set, Quaternion end,
                    float seconds);
    // Image fill amount, slider values and the like.
    static Tween Fill(const Object* target, Getter<float> get, Setter<float> set, float end, float seconds) {
        return To(target, std::move(get), std::move(set), end, seconds);
    }
    // The alpha of a colour property; the other channels stay as they are.
    static Tween Alpha(const Object* target, Getter<Color> get, Setter<Color> set, float end, float seconds);
    static Tween Colour(const Object* target, Getter<Color> get, Setter<Color> set, Color end, float seconds) {
        return To(target, std::move(get), std::move(set), end, seconds);
    }
    // Anchored position of a UI rectangle, whole or one axis.
    static Tween AnchorPos(const Object* target, Getter<Vector2> get, Setter<Vector2> set, Vector2 end,
                           float seconds) {
        return To(target, std::move(get), std::move(set), end, seconds);
    }
    static Tween AnchorPosX(const Object* target, Getter<Vector2> get, Setter<Vector2> set, float end, float seconds);
    static Tween AnchorPosY(const Object* target, Getter<Vector2> get, Setter<Vector2> set, float end, float seconds);

    // ---- transforms ----
    static Tween Move(Transform& t, Vector3 end, float seconds);
    static Tween LocalMove(Transform& t, Vector3 end, float seconds);
    static Tween LocalMoveX(Transform& t, float end, float seconds);
    static Tween LocalMoveY(Transform& t, float end, float seconds);
    static Tween LocalMoveZ(Transform& t, float end, float seconds);
    static Tween Scale(Transform& t, Vector3 end, float seconds);
    static Tween Scale(Transform& t, float uniformEnd, float seconds);
    // Rotations take the shortest way to the end rotation.
    static Tween Rotate(Transform& t, Vector3 endEuler, float seconds);
    static Tween Rotate(Transform& t, Quaternion end, float seconds);
    static Tween LocalRotate(Transform& t, Vector3 endEuler, float seconds);
    static Tween LocalRotate(Transform& t, Quaternion end, float seconds);

    // ---- punch: out by the punch, a decaying swing (vibrato swings; elasticity
    // 0..1 scales the swings back past the start), ending exactly at the start ----
    static Tween PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    // The punch is in Euler degrees on the local rotation.
    static Tween PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween Punch(const Object* target, Getter<Vector3> get, Setter<Vector3> set, Vector3 punch, float seconds,
                       int vibrato = 10, float elasticity = 1);

    // ---- shake: random offsets of the strength per axis, vibrato per second,
    // each turned up to randomness degrees; fadeOut shrinks them; ends at the start ----
    static Tween ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
    // The strength is in Euler degrees on the local rotation.
    static Tween ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween Shake(const Object* target, Getter<Vector3> get, Setter<Vector3> set, float seconds,
                       Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // ---- path: from where it is through the way points in straight lines ----
    static Tween Path(Transform& t, std::vector<Vector3> wayPoints, float seconds, PathOptions options = {});

    static Sequence NewSequence();

    // ---- bulk ----
    // Kills the tweens whose target is the object; returns how many.
    static int KillTweensOf(const Object* target, bool complete = false);
    static int KillTweensOf(Transform& t, bool complete = false);
    static int KillAll(bool complete = false);
    static size_t AliveCount();
};

}  // namespace eng
