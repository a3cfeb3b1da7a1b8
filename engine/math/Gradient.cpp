/*
 * Samples colour and alpha from two independent key lists and converts gradients to and from JSON.
 * Evaluate runs the same search over each list and joins the results, so the lists may differ in
 * length and times. The search needs sorted keys, which SetKeys provides; the constructors and the
 * JSON reader all go through it.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/reflect/JsonSerialize.h"

namespace engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys at the same time keep their given order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The interpolated property of sorted keys at t; `get` reads it from a key.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Blend blend) {
    if (keys.empty())
        return fallback;
    if (t <= keys.front().time)
        return get(keys.front());
    if (t >= keys.back().time)
        return get(keys.back());
    // The first key at or after t. The returns above leave t strictly between the first and last
    // keys, so the key before it exists too.
    const auto next = std::lower_bound(keys.begin(), keys.end(), t,
                                       [](const Key& key, float time) { return key.time < time; });
    // In Fixed mode with keys at 0, 0.5 and 1, t = 0.2 takes the key at 0.5. An exact hit needs no
    // blending in either mode.
    if (mode == GradientMode::Fixed || next->time == t)
        return get(*next);
    const Key& previous = *(next - 1);
    // Here previous.time < t < next->time, so the divisor is above zero. With keys at 0.5 and 1, t
    // = 0.75 gives 0.5.
    const float f = (t - previous.time) / (next->time - previous.time);
    return blend(get(previous), get(*next), f);
}

}  // namespace

Gradient::Gradient()
    : Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(colorKeys_);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float t) const {
    Color color = Sample(
        colorKeys_, t, mode_, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    // Replaces whatever alpha the colour keys blended to.
    color.a = Sample(
        alphaKeys_, t, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return color;
}

Json JsonCodec<Gradient>::Write(const Gradient& gradient) {
    Json object = Json::object();
    object["mode"] = WriteJsonValue(gradient.Mode());
    object["colorKeys"] = WriteJsonValue(
        std::vector<GradientColorKey>(gradient.ColorKeys().begin(), gradient.ColorKeys().end()));
    object["alphaKeys"] = WriteJsonValue(
        std::vector<GradientAlphaKey>(gradient.AlphaKeys().begin(), gradient.AlphaKeys().end()));
    return object;
}

void JsonCodec<Gradient>::Read(const Json& json, Gradient& out, ReadContext& context) {
    if (!json.is_object()) {
        ReportWrongJsonType(json, "an object", context);
        return;
    }
    // Starts from the current contents, so a member absent from the JSON keeps its value.
    GradientMode mode = out.Mode();
    std::vector<GradientColorKey> colorKeys(out.ColorKeys().begin(), out.ColorKeys().end());
    std::vector<GradientAlphaKey> alphaKeys(out.AlphaKeys().begin(), out.AlphaKeys().end());
    const auto readMember = [&](const char* name, auto& field) {
        const auto it = json.find(name);
        if (it == json.end())
            return;
        const ReadPathScope scope(context, name);
        ReadJsonValue(*it, field, context);
    };
    readMember("mode", mode);
    readMember("colorKeys", colorKeys);
    readMember("alphaKeys", alphaKeys);
    // Rebuilding through the constructor sorts the keys that were read.
    out = Gradient(std::move(colorKeys), std::move(alphaKeys), mode);
}

}  // namespace engine
