#include "foundation/extensions/AnimationCurveExtension.h"

#include <algorithm>

namespace {

bool HasKeyAt(const engine::AnimationCurve& curve, float time) {
    const auto keys = curve.Keys();
    return std::any_of(keys.begin(), keys.end(),
                       [time](const engine::Keyframe& key) { return key.time == time; });
}

}  // namespace

engine::AnimationCurve AnimationCurveExtension::ReverseCurve(const engine::AnimationCurve& curve) {
    // The engine's own inverse keeps every key; this one keeps one key per time.
    const engine::AnimationCurve inverse = curve.Reverse();
    engine::AnimationCurve reversed;
    for (const engine::Keyframe& key : inverse.Keys()) {
        if (!HasKeyAt(reversed, key.time)) {
            reversed.AddKey(key);
        }
    }
    return reversed;
}
