/*
 * Samples a gradient for gradient tweens: Evaluate looks up the colour keys and the alpha keys
 * separately through Sample, then puts the sampled alpha over the colour's own.
 */
#include "engine/tween/TweenGradient.h"

#include <algorithm>

namespace engine {
namespace {

// Value of sorted keys at t: held flat before the first and after the last key.
template <class Key, class Value, class Lerp>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Value (*read)(const Key&), Lerp lerp) {
    if (keys.empty())
        return fallback;
    if (t <= keys.front().time)
        return read(keys.front());
    // Here t is past key i - 1, so with keys at 0.2 and 0.6 a t of 0.3 gives span 0.4 and f 0.25.
    // Two keys at one time make a hard step: t on it takes the first, t just after blends on from
    // the second.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return lerp(read(keys[i - 1]), read(keys[i]), f);
        }
    }
    return read(keys.back());
}

Color ReadColor(const TweenGradient::ColorKey& k) {
    return k.color;
}
float ReadAlpha(const TweenGradient::AlphaKey& k) {
    return k.alpha;
}

}  // namespace

Color TweenGradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    Color c = Sample(colorKeys, t, Color::White(), &ReadColor,
                     [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    c.a = Sample(alphaKeys, t, 1.0f, &ReadAlpha, [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

}  // namespace engine
