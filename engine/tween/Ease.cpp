/*
 * Computes eased progress for the named easing curves. Evaluate clamps the progress and picks a
 * formula by enum value; the helpers above it hold the power, bounce, elastic and back families.
 * Out forms are the in forms turned about the centre, and many in-out forms are joined from the
 * two by InOut. No state is kept, so the result depends only on the arguments.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas with the same steepness. The first reaches 1 at t = 1/2.75, about 0.364; the
// later ones dip to 0.75, 0.9375 and 0.984375, and the last is back at 1 when t is 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

struct ElasticShape {
    float amplitude;
    float period;
    float phase;
};

ElasticShape Elastic(EaseShape shape, float periodScale) {
    float amplitude =
        shape.overshootOrAmplitude >= 0.0f ? shape.overshootOrAmplitude : EaseShape::kDefaultAmplitude;
    // A zero or negative period falls back to the default, which keeps the divisions by the period
    // away from zero.
    const float period = (shape.period > 0.0f ? shape.period : EaseShape::kDefaultPeriod) * periodScale;
    // An amplitude below 1 would not reach the end value; the curve then uses 1.
    if (amplitude < 1.0f)
        return {1.0f, period, period / 4.0f};
    // The phase makes amplitude * sin(phase * 2 pi / period) equal 1, so the curve joins its end
    // points. Amplitude 2 gives asin(0.5) = pi / 6, a phase of period / 12. The early return also
    // keeps the asin argument at 1 or less.
    return {amplitude, period, period / (2.0f * kPi) * std::asin(1.0f / amplitude)};
}

float InElastic(float t, EaseShape shape, float periodScale = 1.0f) {
    // The ends are returned exactly, since the decay term is still 2^-10 at the far end and would
    // leave a small offset.
    if (t <= 0.0f || t >= 1.0f)
        return t;
    const ElasticShape e = Elastic(shape, periodScale);
    t -= 1.0f;
    return -(e.amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - e.phase) * 2.0f * kPi / e.period));
}

float OutElastic(float t, EaseShape shape, float periodScale = 1.0f) {
    if (t <= 0.0f || t >= 1.0f)
        return t;
    const ElasticShape e = Elastic(shape, periodScale);
    return e.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - e.phase) * 2.0f * kPi / e.period) + 1.0f;
}

// Zero is a real setting here, not a request for the default: InBack with s = 0 is plain t cubed.
float Overshoot(EaseShape shape) {
    return shape.overshootOrAmplitude >= 0.0f ? shape.overshootOrAmplitude : EaseShape::kDefaultOvershoot;
}

float InBack(float t, float s) {
    // Negative until t passes s / (s + 1), about 0.63 for the default overshoot; that is the pull
    // backwards.
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

// In-out forms made of the in form on the first half and the out form on the second.
template <class In, class Out>
float InOut(float t, In in, Out out) {
    // t = 0.25 yields in(0.5) / 2 and t = 0.75 yields 0.5 + out(0.5) / 2. The halves join at 0.5
    // because out(0) is 0.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 0.5f + out(2.0f * t - 1.0f) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
    // The circular curves rely on this range: a progress of 1.1 would take the square root of a
    // negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        // Unset is linear here; the library default is not looked up, so a caller that wants it
        // must pass it in.
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Without the special case the curve would start at 2^-10, about 0.001, instead of 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f)
                return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return InOut(
                t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); },
                [](float x) { return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f)); });
        case Ease::InElastic:
            return InElastic(t, shape);
        case Ease::OutElastic:
            return OutElastic(t, shape);
        case Ease::InOutElastic:
            // The usual in-out elastic stretches the period by half so each half still swings.
            return InOut(
                t, [&](float x) { return InElastic(x, shape, 1.5f); },
                [&](float x) { return OutElastic(x, shape, 1.5f); });
        case Ease::InBack:
            return InBack(t, Overshoot(shape));
        case Ease::OutBack:
            return OutBack(t, Overshoot(shape));
        case Ease::InOutBack: {
            // InOut halves the height of each part and so the dip too; the factor makes up for
            // some of that by raising the default 1.70158 to about 2.59.
            const float s = Overshoot(shape) * 1.525f;
            return InOut(
                t, [&](float x) { return InBack(x, s); }, [&](float x) { return OutBack(x, s); });
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(
                t, [](float x) { return 1.0f - OutBounce(1.0f - x); }, OutBounce);
    }
    // Reached only by a number outside the enum, such as one cast from stored content; it then
    // acts as linear.
    return t;
}

}  // namespace engine
