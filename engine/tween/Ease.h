#pragma once

#include <functional>

#include "engine/reflect/EnumNames.h"

namespace engine {

// Easing curves: each maps a linear progress 0..1 to the eased progress (0 -> 0, 1 -> 1; back,
// elastic and bounce leave 0..1 in between). Stored numbers are fixed because content stores them.
enum class Ease : int {
    Unset = 0,  // the library default (Tweens::DefaultEase, OutQuad unless changed)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};
HOPLIN_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
            InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
            InOutBack, InBounce, OutBounce, InOutBounce)

// Shape parameters of the back and elastic families. A negative value means "the usual one".
struct EaseShape {
    static constexpr float kDefaultOvershoot = 1.70158f;  // back: about 10 % past the end
    static constexpr float kDefaultAmplitude = 1.0f;      // elastic: peak height
    static constexpr float kDefaultPeriod = 0.3f;         // elastic: seconds-free oscillation period

    float overshootOrAmplitude = -1.0f;
    float period = -1.0f;
};

// Eased progress for a linear progress t (clamped to 0..1).
float Evaluate(Ease ease, float t, EaseShape shape = {});

// A custom curve (a lambda, or an animation curve's Evaluate) used instead of a named ease.
using EaseCurve = std::function<float(float)>;

}  // namespace engine
