#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is not used: alpha comes from the alpha keys
    float time = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("time", time);
    }
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
    bool operator==(const GradientAlphaKey&) const = default;
};

// Blend interpolates between neighbouring keys; Fixed takes the first key at or after t, so
// each key's colour holds over the span that ends at it.
enum class GradientMode : int { Blend = 0, Fixed = 1 };
HOPLIN_ENUM(GradientMode, Blend, Fixed)

// Colour over 0..1 from separate colour keys and alpha keys, as the editor authors it. A new
// gradient is opaque white.
class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // t is clamped to 0..1 by the keys: before the first key its value holds, after the last too.
    // Without colour keys the colour is white; without alpha keys the alpha is 1.
    Color Evaluate(float t) const;

    // Keys are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    std::span<const GradientColorKey> ColorKeys() const { return colorKeys_; }
    std::span<const GradientAlphaKey> AlphaKeys() const { return alphaKeys_; }
    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

// {"mode": 0, "colorKeys": [{"color": {"r","g","b","a"}, "time"}], "alphaKeys": [{"alpha", "time"}]}.
// Absent members keep their values; keys read out of order are sorted.
template <>
struct JsonCodec<Gradient> {
    static Json Write(const Gradient& gradient);
    static void Read(const Json& json, Gradient& out, ReadContext& context);
};

}  // namespace engine
