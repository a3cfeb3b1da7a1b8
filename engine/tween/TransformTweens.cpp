/*
 * Builds tweens for a transform's position, scale and euler angles. Each Property alias binds a
 * getter and setter pair at compile time, and the templates To, AxisTo, Rotate, Punch, Shake and
 * Jump hand that pair to the Tween factory of the same kind. The public functions only choose the
 * alias and pass their arguments on. Every tween made here goes through OnTransform, which sets
 * the transform as its target.
 */
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

// The target is the transform's address, the same key that Tweens::Kill(&transform) takes. A new
// builder that skips this step would make tweens that such a call cannot find.
Tween OnTransform(Tween tween, const Transform& transform) {
    return tween.SetTarget(&transform);
}

// Accessors of one transform property, as a getter and a setter capturing the transform only
// (small enough to stay inside std::function).
template <Vector3 (Transform::*Read)() const, void (Transform::*Write)(Vector3)>
struct Property {
    static auto Get(Transform* t) {
        // Holds a bare pointer and does not keep the transform alive; the tween must stop before
        // the transform goes away, which is what the target is for.
        return [t] { return (t->*Read)(); };
    }
    static auto Set(Transform* t) {
        return [t](Vector3 v) { (t->*Write)(v); };
    }
};
using Position = Property<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Property<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = Property<&Transform::LocalScale, &Transform::SetLocalScale>;
using EulerAngles = Property<&Transform::EulerAngles, &Transform::SetEulerAngles>;
using LocalEulerAngles = Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;

template <class Property>
Tween To(Transform& t, Vector3 end, float duration) {
    return OnTransform(Tween::To(Property::Get(&t), Property::Set(&t), end, duration), t);
}

// One axis (0 x, 1 y) of a position.
template <class Property>
Tween AxisTo(Transform& t, int axis, float end, float duration) {
    // Capturing the reference parameter by value would copy the whole Transform, and the tween
    // would then move the copy; the pointer keeps it on the original.
    Transform* tr = &t;
    auto get = [tr, axis] {
        // Any axis other than 0 is taken as y, here and in the setter, so z cannot be tweened this
        // way.
        const Vector3 p = Property::Get(tr)();
        return axis == 0 ? p.x : p.y;
    };
    auto set = [tr, axis](float v) {
        // Reads the position again on each write and replaces one component, so x and y tweens can
        // run side by side. If x goes to 5 while another tween has moved y from 2 to 4, (1, 4, 3)
        // becomes (5, 4, 3) and y is not put back.
        Vector3 p = Property::Get(tr)();
        (axis == 0 ? p.x : p.y) = v;
        Property::Set(tr)(p);
    };
    return OnTransform(Tween::To(get, set, end, duration), t);
}

template <class Property>
Tween Rotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    // Uses Tween::Rotation and not Tween::To, because only the former takes the mode that decides
    // which way round the angles go.
    return OnTransform(Tween::Rotation(Property::Get(&t), Property::Set(&t), end, duration, mode), t);
}

template <class Property>
Tween Punch(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The vector is an offset to swing by, not an end value as in To.
    return OnTransform(
        Tween::Punch(Property::Get(&t), Property::Set(&t), punch, duration, vibrato, elasticity), t);
}

template <class Property>
Tween Shake(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return OnTransform(
        Tween::Shake(Property::Get(&t), Property::Set(&t), duration, strength, vibrato, randomness, fadeOut),
        t);
}

template <class Property>
Tween Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    return OnTransform(Tween::Jump(Property::Get(&t), Property::Set(&t), end, power, jumps, duration), t);
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 end, float duration) {
    return To<Position>(transform, end, duration);
}
// Only x is written, so the transform can still be moved along y and z by other code meanwhile.
Tween DOMoveX(Transform& transform, float end, float duration) {
    return AxisTo<Position>(transform, 0, end, duration);
}
Tween DOMoveY(Transform& transform, float end, float duration) {
    return AxisTo<Position>(transform, 1, end, duration);
}
// The local forms work relative to the parent, so a moving parent carries the tweened object
// along; the world forms above aim at a fixed point.
Tween DOLocalMove(Transform& transform, Vector3 end, float duration) {
    return To<LocalPosition>(transform, end, duration);
}
Tween DOLocalMoveX(Transform& transform, float end, float duration) {
    return AxisTo<LocalPosition>(transform, 0, end, duration);
}
Tween DOLocalMoveY(Transform& transform, float end, float duration) {
    return AxisTo<LocalPosition>(transform, 1, end, duration);
}

Tween DOScale(Transform& transform, Vector3 end, float duration) {
    return To<LocalScale>(transform, end, duration);
}
// Sets all three axes, z included: 1.1 becomes (1.1, 1.1, 1.1). A transform with unequal axes ends
// up uniform.
Tween DOScale(Transform& transform, float uniformEnd, float duration) {
    return To<LocalScale>(transform, {uniformEnd, uniformEnd, uniformEnd}, duration);
}

// From 350 to 10 degrees, Fast turns 20 degrees forward, while FastBeyond360 goes 340 degrees
// back.
Tween DORotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotate<EulerAngles>(transform, endEuler, duration, mode);
}
Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotate<LocalEulerAngles>(transform, endEuler, duration, mode);
}

// Punches and shakes act on local values, so they add to the motion of a parent instead of working
// against it.
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch<LocalPosition>(transform, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch<LocalScale>(transform, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch<LocalEulerAngles>(transform, punch, duration, vibrato, elasticity);
}

// Duration comes before the vector here, the reverse of the punch functions.
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake<LocalPosition>(transform, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Shake<LocalScale>(transform, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake<LocalEulerAngles>(transform, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    return Jump<Position>(transform, end, power, jumps, duration);
}
Tween DOLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    return Jump<LocalPosition>(transform, end, power, jumps, duration);
}

// Uses the world position, and there is no local form. Two segments need six points; the start is
// not among them, because it is read from the transform.
Tween DOPathCubicBezier(Transform& transform, std::span<const Vector3> points, float duration) {
    return OnTransform(
        Tween::CubicBezierPath(Position::Get(&transform), Position::Set(&transform), points, duration),
        transform);
}

}  // namespace engine
