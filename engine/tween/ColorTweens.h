#pragma once

#include <functional>

#include "engine/tween/Tween.h"

// Tweens of "the colour of anything": the rendering and UI layers wrap these in one line for
// their own types, e.g.
//
//     Tween DOFade(Image& image, float alpha, float duration) {
//         return DOFade([&image] { return image.color; }, [&image](Color c) { image.color = c; },
//                       alpha, duration).SetTarget(&image);
//     }
//
// Keep captures to a pointer or two, so the tween allocates nothing.
namespace engine {

using ColorGetter = std::function<Color()>;
using ColorSetter = std::function<void(Color)>;
using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;

Tween DOColor(ColorGetter get, ColorSetter set, Color end, float duration);
// Only the alpha moves; the colour channels are read every frame and kept.
Tween DOFade(ColorGetter get, ColorSetter set, float alpha, float duration);
// Follows the gradient from its start to its end.
Tween DOGradientColor(ColorSetter set, const TweenGradient& gradient, float duration);
// A float of anything: slider values, volumes, material parameters, group alphas.
Tween DOFloat(FloatGetter get, FloatSetter set, float end, float duration);

}  // namespace engine
