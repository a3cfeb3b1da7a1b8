/*
 * Forwards each call to a Tween factory, moving the std::function accessors along instead of
 * copying them. The gradient form takes no getter, because its start colour comes from the
 * gradient and not the current value.
 */
#include "engine/tween/ColorTweens.h"

namespace engine {

Tween DOColor(ColorGetter get, ColorSetter set, Color end, float duration) {
    return Tween::To(std::move(get), std::move(set), end, duration);
}

Tween DOFade(ColorGetter get, ColorSetter set, float alpha, float duration) {
    return Tween::Fade(std::move(get), std::move(set), alpha, duration);
}

Tween DOGradientColor(ColorSetter set, const TweenGradient& gradient, float duration) {
    return Tween::Gradient(std::move(set), gradient, duration);
}

Tween DOFloat(FloatGetter get, FloatSetter set, float end, float duration) {
    return Tween::To(std::move(get), std::move(set), end, duration);
}

}  // namespace engine
