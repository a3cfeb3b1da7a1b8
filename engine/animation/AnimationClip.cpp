/*
 * Samples a track by finding the last key at or before the time and blending from it towards the
 * next one. A track without keys gives zeros or an empty text.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

// Index of the last key at or before `time` (0 when before the first).
size_t KeyBefore(const std::vector<AnimationKey>& keys, float time) {
    // upper_bound finds the first key after time, so a key exactly at time counts as reached: with
    // keys at 0, 1 and 2, time 1 gives index 1.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const AnimationKey& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

float Blend(KeyInterpolation interpolation, float t) {
    switch (interpolation) {
        case KeyInterpolation::Step:
            return 0.0f;
        case KeyInterpolation::Smooth:
            // Eases with zero slope at both ends: t 0.25 becomes 0.15625, and 0.5 stays 0.5.
            return t * t * (3.0f - 2.0f * t);
        case KeyInterpolation::Linear:
            break;
    }
    return t;
}

}  // namespace

std::array<float, 4> AnimationTrack::SampleValues(float time) const {
    if (keys.empty())
        return {};
    const size_t i = KeyBefore(keys, time);
    // KeyBefore also gives 0 before the first key; the time test then holds that key's value
    // instead of extrapolating backwards.
    if (i + 1 >= keys.size() || time <= keys[i].time)
        return keys[i].values;
    const AnimationKey& a = keys[i];
    const AnimationKey& b = keys[i + 1];
    const float span = b.time - a.time;
    const float t = Blend(interpolation, span > 0.0f ? (time - a.time) / span : 1.0f);
    std::array<float, 4> out{};
    for (size_t c = 0; c < 4; ++c)
        out[c] = a.values[c] + (b.values[c] - a.values[c]) * t;
    return out;
}

const std::string& AnimationTrack::SampleText(float time) const {
    static const std::string empty;
    return keys.empty() ? empty : keys[KeyBefore(keys, time)].text;
}

}  // namespace engine
