/*
 * Builds the ready-made tweens and returns handles to them. The shortcuts wrap a property in a
 * getter and a setter, choose a tween class and pass it to Start, which registers it with the
 * current TweenSystem. Without a system they return an empty handle and nothing plays. Transform
 * shortcuts use the game object as the target, so destroying it ends the tween and KillTweensOf
 * can find it.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace eng {
namespace {
// Each shake takes the current value and adds one, so shakes made in the same order get the same
// seeds in every run.
uint32_t g_shakeSeed = 0x2545F491u;

// Without a system the core is destroyed on return. The target is kept as an id, so its
// destruction can be noticed without touching a stale pointer. A null target gives a tween that is
// not tied to an object.
Tween Start(std::unique_ptr<TweenCore> core, const Object* target) {
    TweenSystem* system = TweenSystem::Current();
    if (!system) return {};
    core->target = target ? target->Id() : ObjectId{};
    return Tween(system->Add(std::move(core)));
}

// T is deduced when a Getter object is passed. A lambda needs the type spelled out, as in
// MakeValue<float>, since deduction does not look through the conversion.
template <class T>
Tween MakeValue(const Object* target, Getter<T> get, Setter<T> set, T end, float seconds) {
    return Start(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, seconds), target);
}

// The keys are Vector3 whatever T is, so a rotation takes its offsets as vectors too.
template <class T>
Tween MakeOffset(const Object* target, Getter<T> get, Setter<T> set, std::vector<Vector3> keys, float seconds) {
    return Start(std::make_unique<OffsetTween<T>>(std::move(get), std::move(set), std::move(keys), seconds), target);
}

Tween LocalAxis(Transform& t, int axis, float end, float seconds) {
    Transform* p = &t;
    return MakeValue<float>(
        &t.gameObject(), [p, axis] { return p->localPosition()[axis]; },
        [p, axis](float v) {
            // The whole position is read again on each write and one component replaced, so
            // LocalMoveX and LocalMoveY can run on one transform at once. An axis other than 0 or
            // 1 means z.
            Vector3 pos = p->localPosition();
            (axis == 0 ? pos.x : axis == 1 ? pos.y : pos.z) = v;
            p->set_localPosition(pos);
        },
        end, seconds);
}

// get is copied into both lambdas, because the setter also needs the current value to leave the
// other axis as it is. With axis 0, writing 5 to (3, 7) gives (5, 7).
Tween AnchorAxis(const Object* target, Getter<Vector2> get, Setter<Vector2> set, int axis, float end, float seconds) {
    return MakeValue<float>(
        target, [get, axis] { return axis == 0 ? get().x : get().y; },
        [get, set, axis](float v) {
            Vector2 a = get();
            (axis == 0 ? a.x : a.y) = v;
            set(a);
        },
        end, seconds);
}

// Transform accessors, captured by pointer: a tween never runs once its object is gone.
Getter<Vector3> PositionOf(Transform* p) {
    return [p] { return p->position(); };
}
Setter<Vector3> SetPosition(Transform* p) {
    return [p](Vector3 v) { p->set_position(v); };
}
Getter<Vector3> LocalPositionOf(Transform* p) {
    return [p] { return p->localPosition(); };
}
Setter<Vector3> SetLocalPosition(Transform* p) {
    return [p](Vector3 v) { p->set_localPosition(v); };
}
Getter<Vector3> ScaleOf(Transform* p) {
    return [p] { return p->localScale(); };
}
Setter<Vector3> SetScale(Transform* p) {
    return [p](Vector3 v) { p->set_localScale(v); };
}
Getter<Quaternion> LocalRotationOf(Transform* p) {
    return [p] { return p->localRotation(); };
}
Setter<Quaternion> SetLocalRotation(Transform* p) {
    return [p](Quaternion q) { p->set_localRotation(q); };
}
}  // namespace

// The overloads fix the types callers can use, while the templates stay private to this file.
// Whatever get and set capture must outlive the tween or go away with target, whose destruction
// ends it.
Tween Tweens::To(const Object* target, Getter<float> get, Setter<float> set, float end, float seconds) {
    return MakeValue(target, std::move(get), std::move(set), end, seconds);
}
Tween Tweens::To(const Object* target, Getter<Vector2> get, Setter<Vector2> set, Vector2 end, float seconds) {
    return MakeValue(target, std::move(get), std::move(set), end, seconds);
}
Tween Tweens::To(const Object* target, Getter<Vector3> get, Setter<Vector3> set, Vector3 end, float seconds) {
    return MakeValue(target, std::move(get), std::move(set), end, seconds);
}
Tween Tweens::To(const Object* target, Getter<Color> get, Setter<Color> set, Color end, float seconds) {
    return MakeValue(target, std::move(get), std::move(set), end, seconds);
}
Tween Tweens::To(const Object* target, Getter<Quaternion> get, Setter<Quaternion> set, Quaternion end,
                 float seconds) {
    return MakeValue(target, std::move(get), std::move(set), end, seconds);
}

Tween Tweens::Alpha(const Object* target, Getter<Color> get, Setter<Color> set, float end, float seconds) {
    return MakeValue<float>(
        target, [get] { return get().a; },
        [get, set](float a) {
            // Reading the colour afresh keeps changes that other code makes to red, green and blue
            // while the fade runs.
            Color c = get();
            c.a = a;
            set(c);
        },
        end, seconds);
}

Tween Tweens::AnchorPosX(const Object* target, Getter<Vector2> get, Setter<Vector2> set, float end, float seconds) {
    return AnchorAxis(target, std::move(get), std::move(set), 0, end, seconds);
}
Tween Tweens::AnchorPosY(const Object* target, Getter<Vector2> get, Setter<Vector2> set, float end, float seconds) {
    return AnchorAxis(target, std::move(get), std::move(set), 1, end, seconds);
}

Tween Tweens::Move(Transform& t, Vector3 end, float seconds) {
    return MakeValue(&t.gameObject(), PositionOf(&t), SetPosition(&t), end, seconds);
}
Tween Tweens::LocalMove(Transform& t, Vector3 end, float seconds) {
    return MakeValue(&t.gameObject(), LocalPositionOf(&t), SetLocalPosition(&t), end, seconds);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float seconds) { return LocalAxis(t, 0, end, seconds); }
Tween Tweens::LocalMoveY(Transform& t, float end, float seconds) { return LocalAxis(t, 1, end, seconds); }
Tween Tweens::LocalMoveZ(Transform& t, float end, float seconds) { return LocalAxis(t, 2, end, seconds); }

Tween Tweens::Scale(Transform& t, Vector3 end, float seconds) {
    return MakeValue(&t.gameObject(), ScaleOf(&t), SetScale(&t), end, seconds);
}
// A uniformEnd of 2 becomes (2, 2, 2), so unequal start scales end up the same on the three axes.
Tween Tweens::Scale(Transform& t, float uniformEnd, float seconds) {
    return Scale(t, Vector3{uniformEnd, uniformEnd, uniformEnd}, seconds);
}

// The angles become a quaternion first, which holds an orientation and not a number of turns, so a
// full turn cannot be asked for this way.
Tween Tweens::Rotate(Transform& t, Vector3 endEuler, float seconds) {
    return Rotate(t, Quaternion::Euler(endEuler), seconds);
}
Tween Tweens::Rotate(Transform& t, Quaternion end, float seconds) {
    Transform* p = &t;
    return MakeValue<Quaternion>(
        &t.gameObject(), [p] { return p->rotation(); }, [p](Quaternion q) { p->set_rotation(q); }, end, seconds);
}
Tween Tweens::LocalRotate(Transform& t, Vector3 endEuler, float seconds) {
    return LocalRotate(t, Quaternion::Euler(endEuler), seconds);
}
Tween Tweens::LocalRotate(Transform& t, Quaternion end, float seconds) {
    return MakeValue(&t.gameObject(), LocalRotationOf(&t), SetLocalRotation(&t), end, seconds);
}

// The offsets go to the local position, so they are relative to the parent even while it moves.
Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(&t.gameObject(), LocalPositionOf(&t), SetLocalPosition(&t), punch, seconds, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(&t.gameObject(), ScaleOf(&t), SetScale(&t), punch, seconds, vibrato, elasticity);
}
// Goes to MakeOffset directly, since Punch takes Vector3 accessors and a rotation is read and
// written as a Quaternion.
Tween Tweens::PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return MakeOffset(&t.gameObject(), LocalRotationOf(&t), SetLocalRotation(&t),
                      PunchKeys(punch, vibrato, elasticity), seconds);
}
// The keys are computed when the tween is made, not when its delay has passed.
Tween Tweens::Punch(const Object* target, Getter<Vector3> get, Setter<Vector3> set, Vector3 punch, float seconds,
                    int vibrato, float elasticity) {
    return MakeOffset(target, std::move(get), std::move(set), PunchKeys(punch, vibrato, elasticity), seconds);
}

Tween Tweens::ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(&t.gameObject(), LocalPositionOf(&t), SetLocalPosition(&t), seconds, strength, vibrato, randomness,
                 fadeOut);
}
Tween Tweens::ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(&t.gameObject(), ScaleOf(&t), SetScale(&t), seconds, strength, vibrato, randomness, fadeOut);
}
// Bypasses Shake because of the Quaternion accessors, and so has to take its own seed.
Tween Tweens::ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return MakeOffset(&t.gameObject(), LocalRotationOf(&t), SetLocalRotation(&t),
                      ShakeKeys(strength, vibrato, seconds, randomness, fadeOut, g_shakeSeed++), seconds);
}
// seconds is used twice, to build the keys and as the tween's length, and the two must agree. The
// seed is spent even when there is no system to play the shake.
Tween Tweens::Shake(const Object* target, Getter<Vector3> get, Setter<Vector3> set, float seconds, Vector3 strength,
                    int vibrato, float randomness, bool fadeOut) {
    return MakeOffset(target, std::move(get), std::move(set),
                      ShakeKeys(strength, vibrato, seconds, randomness, fadeOut, g_shakeSeed++), seconds);
}

Tween Tweens::Path(Transform& t, std::vector<Vector3> wayPoints, float seconds, PathOptions options) {
    Transform* p = &t;
    // Getter and setter must use the same space, and the way points are taken in it too. Reading a
    // local position and writing it as a world one would make a child of a moved parent jump at
    // the start.
    auto get = options.local ? LocalPositionOf(p) : PositionOf(p);
    auto set = options.local ? SetLocalPosition(p) : SetPosition(p);
    return Start(std::make_unique<PathTween>(std::move(get), std::move(set), std::move(wayPoints), seconds,
                                             options.constantSpeed),
                 &t.gameObject());
}

// The new sequence has duration 0. It must get its items before the next step, because an empty
// one finishes in that step and auto-kill then leaves the handle dead.
Sequence Tweens::NewSequence() {
    TweenSystem* system = TweenSystem::Current();
    if (!system) return {};
    // The cast is valid because Add returns the very object it was given.
    return Sequence(static_cast<SequenceCore&>(system->Add(std::make_unique<SequenceCore>())));
}

// A null target ends nothing; it does not stand for the tweens that have no target.
int Tweens::KillTweensOf(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system && target ? system->KillTweensOf(target->Id(), complete) : 0;
}
// Looks for the game object, which the Transform shortcuts register as the target. A tween made
// through To with another object is not found.
int Tweens::KillTweensOf(Transform& t, bool complete) { return KillTweensOf(&t.gameObject(), complete); }

// A sequence adds one to the result, however many children end with it.
int Tweens::KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillAll(complete) : 0;
}

// Unlike the kill counts this includes children: a sequence of two tweens gives 3.
size_t Tweens::AliveCount() {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->aliveCount() : 0;
}

}  // namespace eng
