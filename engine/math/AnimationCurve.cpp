/*
 * Evaluates keyed curves, edits and inverts them, and converts them to and from JSON. Evaluate
 * finds the two keys around a time by binary search and blends them with a cubic Hermite segment,
 * so the keys must be in time order at every call. The constructor and ReverseInto sort where
 * needed, AddKey inserts in place, and the JSON reader goes through the constructor to get the
 * same order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/reflect/ScalarCodecs.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    SortKeys();
}

void AnimationCurve::SortKeys() {
    // Stable, so keys that share a time keep their given order. That order decides which value
    // lies before the jump and which after it.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // Keys at the same time have no slope; 0 avoids the division. The outer tangents of both keys
    // stay 0 because the curve is flat outside them.
    const float slope = span == 0.0f ? 0.0f : (endValue - startValue) / span;
    return AnimationCurve({{startTime, startValue, 0.0f, slope}, {endTime, endValue, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}});
}

namespace {

float HermiteSegment(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    // An infinite slope on either side of the segment makes it a step: the earlier value holds
    // until the next key's time is reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The four cubic weights: h00 and h01 for the end values, h10 and h11 for the end slopes.
    // Tangents are per unit of time but t runs 0 to 1, hence the factor span below. With flat
    // tangents and values 0 and 10, t = 0.25 gives h01 = 0.15625 and a result of 1.5625.
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The first key later than time. The returns above put time strictly between the first and
    // last keys, so a key exists on both sides. With keys at 0, 1, 1 and 2, time 1 starts from the
    // second key at 1.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    return HermiteSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    // A new key goes after existing keys with the same time, as if it had been appended and stably
    // sorted.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    // An index out of range is ignored.
    if (index < 0 || index >= Length())
        return;
    keys_.erase(keys_.begin() + index);
}

AnimationCurve AnimationCurve::Reverse() const {
    AnimationCurve reversed;
    reversed.keys_.reserve(keys_.size());
    ReverseInto(reversed);
    return reversed;
}

void AnimationCurve::ReverseInto(AnimationCurve& out) const {
    // The output is emptied before this curve's keys are read, so it must be a different curve.
    // Clearing keeps its capacity for reuse.
    out.keys_.clear();
    for (const Keyframe& key : keys_) {
        // A key at time 2 with value 6 and slope 3 becomes time 6, value 2, slope 1/3. A slope of
        // 0 becomes infinite, which Evaluate treats as a step.
        Keyframe r{key.value, key.time, 1.0f / key.inTangent, 1.0f / key.outTangent};
        // On a falling curve the exchange reverses the key order, so the side that was before the
        // key is now after it.
        if (key.inTangent < 0.0f)
            std::swap(r.inTangent, r.outTangent);
        out.keys_.push_back(r);
    }
    // Keys of a rising curve are already in order and skip the stable sort, which may allocate
    // scratch memory.
    const auto byTime = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    if (!std::is_sorted(out.keys_.begin(), out.keys_.end(), byTime))
        out.SortKeys();
}

// ---------------------------------------------------------------- JSON

namespace {

constexpr const char* kPositiveInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

Json TangentToJson(float tangent) {
    // JSON numbers cannot express infinity, so it is written as a string that ReadTangent
    // recognises.
    if (std::isinf(tangent))
        return tangent > 0.0f ? kPositiveInfinity : kNegativeInfinity;
    return FloatingToJson(tangent);
}

void ReadTangent(const Json& json, float& out, ReadContext& context) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == kPositiveInfinity || text == kNegativeInfinity) {
            out = text == kPositiveInfinity ? std::numeric_limits<float>::infinity()
                                            : -std::numeric_limits<float>::infinity();
            return;
        }
    }
    ReadJsonFloating(json, out, context);
}

void ReadKey(const Json& json, Keyframe& key, ReadContext& context) {
    if (!json.is_object()) {
        ReportWrongJsonType(json, "an object", context);
        return;
    }
    const auto member = [&](const char* name, float& field, bool tangent) {
        const auto it = json.find(name);
        // An absent member leaves the field as it was; for the fresh keys made by Read that is 0.
        if (it == json.end())
            return;
        const ReadPathScope scope(context, name);
        if (tangent) {
            ReadTangent(*it, field, context);
        } else {
            ReadJsonFloating(*it, field, context);
        }
    };
    member("time", key.time, false);
    member("value", key.value, false);
    member("inTangent", key.inTangent, true);
    member("outTangent", key.outTangent, true);
}

}  // namespace

Json JsonCodec<AnimationCurve>::Write(const AnimationCurve& curve) {
    Json keys = Json::array();
    for (const Keyframe& key : curve.Keys()) {
        Json k = Json::object();
        k["time"] = FloatingToJson(key.time);
        k["value"] = FloatingToJson(key.value);
        k["inTangent"] = TangentToJson(key.inTangent);
        k["outTangent"] = TangentToJson(key.outTangent);
        keys.push_back(std::move(k));
    }
    Json object = Json::object();
    object["keys"] = std::move(keys);
    return object;
}

void JsonCodec<AnimationCurve>::Read(const Json& json, AnimationCurve& out, ReadContext& context) {
    if (!json.is_object()) {
        ReportWrongJsonType(json, "an object", context);
        return;
    }
    const auto keysJson = json.find("keys");
    if (keysJson == json.end())
        return;
    const ReadPathScope keysScope(context, "keys");
    if (!keysJson->is_array()) {
        ReportWrongJsonType(*keysJson, "an array", context);
        return;
    }
    // Keys are read into a new list, so the early returns above leave the curve untouched. An
    // entry that is not an object is reported but stays in the list as a key of zeros.
    std::vector<Keyframe> keys(keysJson->size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const ReadPathScope scope(context, i);
        ReadKey((*keysJson)[i], keys[i], context);
    }
    out = AnimationCurve(std::move(keys));
}

}  // namespace engine
