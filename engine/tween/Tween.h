#pragma once

#include <functional>
#include <span>
#include <utility>

#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenGradient.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A handle to one tween of a value reached through a getter and a setter:
//
//     Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.2f)
//         .SetEase(Ease::InOutSine)
//         .OnComplete([&] { source.Stop(); });
//
// The tween starts playing at once (after its delay) and reads its start value through the
// getter when it starts. The value types are float, Vector2, Vector3 and Color. The builders
// for transforms are in TransformTweens.h, colour and alpha builders in ColorTweens.h.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;

    template <Tweenable T, class Getter, class Setter>
    static Tween To(Getter&& get, Setter&& set, T end, float duration) {
        return Make(Accessor<T>(std::forward<Getter>(get), std::forward<Setter>(set)), TweenShape::Lerp,
                    PackTweenValue(end), duration);
    }
    // Degrees; FastBeyond360 goes exactly to the given angles (so -360 is a full turn).
    template <class Getter, class Setter>
    static Tween Rotation(Getter&& getEuler, Setter&& setEuler, Vector3 endEuler, float duration,
                          RotateMode mode = RotateMode::Fast) {
        Tween t = To(std::forward<Getter>(getEuler), std::forward<Setter>(setEuler), endEuler, duration);
        t.MarkRotation(mode);
        return t;
    }
    // Swings away by `strength` and back to the start, `vibrato` swings a second; elasticity 0
    // stays on the near side of the start, 1 swings as far past it.
    template <Tweenable T, class Getter, class Setter>
    static Tween Punch(Getter&& get, Setter&& set, T strength, float duration, int vibrato = 10,
                       float elasticity = 1.0f) {
        Tween t = Make(Accessor<T>(std::forward<Getter>(get), std::forward<Setter>(set)), TweenShape::Punch,
                       PackTweenValue(strength), duration);
        t.SetSwings(vibrato, elasticity);
        return t;
    }
    // Shakes around the start by up to `strength`; each swing turns away from the opposite of the
    // last by up to `randomness` degrees. Deterministic for a seeded engine Random.
    template <Tweenable T, class Getter, class Setter>
    static Tween Shake(Getter&& get, Setter&& set, float duration, T strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true) {
        Tween t = Make(Accessor<T>(std::forward<Getter>(get), std::forward<Setter>(set)), TweenShape::Shake,
                       PackTweenValue(strength), duration);
        t.SetShake(vibrato, randomness, fadeOut);
        return t;
    }
    // Moves to `end` while hopping `jumps` times, `power` high (on the second component).
    template <Tweenable T, class Getter, class Setter>
    static Tween Jump(Getter&& get, Setter&& set, T end, float power, int jumps, float duration) {
        Tween t = Make(Accessor<T>(std::forward<Getter>(get), std::forward<Setter>(set)), TweenShape::Jump,
                       PackTweenValue(end), duration);
        t.SetJump(power, jumps);
        return t;
    }
    // Along cubic Bezier segments from the start value. `points` come in threes per segment:
    // end point, control point next to the segment's start, control point next to its end.
    template <class Getter, class Setter>
    static Tween CubicBezierPath(Getter&& get, Setter&& set, std::span<const Vector3> points,
                                 float duration) {
        Tween t = Make(Accessor<Vector3>(std::forward<Getter>(get), std::forward<Setter>(set)),
                       TweenShape::Path, {}, duration);
        t.SetPath(points);
        return t;
    }
    // Sets the gradient's colour at each point of the way; no start value is read.
    template <class Setter>
    static Tween Gradient(Setter&& set, const TweenGradient& gradient, float duration) {
        Tween t =
            Make(Accessor<Color>(nullptr, std::forward<Setter>(set)), TweenShape::Gradient, {}, duration);
        t.SetGradient(gradient);
        return t;
    }
    // Tweens only the alpha; the colour is read each frame and kept.
    template <class Getter, class Setter>
    static Tween Fade(Getter&& get, Setter&& set, float alpha, float duration) {
        Tween t = To(std::forward<Getter>(get), std::forward<Setter>(set), Color{0, 0, 0, alpha}, duration);
        t.SetWriteMask(1U << 3);
        return t;
    }

    // A new end for a running tween; it keeps its duration and elapsed time. With
    // `snapStartValue` the current value becomes the start and the tween runs its whole duration
    // again towards the new end.
    template <Tweenable T>
    Tween& ChangeEndValue(T end, bool snapStartValue = false) {
        return ChangeEnd(PackTweenValue(end), snapStartValue);
    }

private:
    template <Tweenable T, class Getter, class Setter>
    static TweenAccessor Accessor(Getter&& get, Setter&& set) {
        return TweenAccessor(std::function<T()>(std::forward<Getter>(get)),
                             std::function<void(T)>(std::forward<Setter>(set)));
    }
    static Tween Make(TweenAccessor accessor, TweenShape shape, TweenValue end, float duration);
    Tween& ChangeEnd(TweenValue end, bool snapStartValue);
    void MarkRotation(RotateMode mode);
    void SetSwings(int vibrato, float elasticity);
    void SetShake(int vibrato, float randomness, bool fadeOut);
    void SetJump(float power, int jumps);
    void SetPath(std::span<const Vector3> points);
    void SetGradient(const TweenGradient& gradient);
    void SetWriteMask(unsigned mask);
};

}  // namespace engine
