#pragma once

#include <span>
#include <vector>

#include "engine/reflect/JsonCodec.h"

namespace engine {

// One key of a curve. Tangents are slopes (value per unit of time) on each side of the key; an
// infinite tangent makes the segment it bounds a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

// A function of time through keys, Hermite-interpolated between them and flat outside them.
// Keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat at both ends, S-shaped between.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // 0 without keys; the first or last key's value before or after them.
    float Evaluate(float time) const;

    // Inserts by time and returns the key's index.
    int AddKey(Keyframe key);
    void RemoveKey(int index);
    std::span<const Keyframe> Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }

    // The inverse function of a monotonic curve: every key with time and value exchanged and its
    // tangents inverted (1 / slope; a key whose in-tangent is negative also swaps in and out).
    // This curve is left as it is.
    [[nodiscard]] AnimationCurve Reverse() const;
    // The same into a curve the caller keeps: once its key list is large enough, no allocation.
    void ReverseInto(AnimationCurve& out) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    void SortKeys();

    std::vector<Keyframe> keys_;
};

// {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}. Infinite tangents are
// written as the strings "Infinity" and "-Infinity". Keys read out of order are sorted.
template <>
struct JsonCodec<AnimationCurve> {
    static Json Write(const AnimationCurve& curve);
    static void Read(const Json& json, AnimationCurve& out, ReadContext& context);
};

}  // namespace engine
