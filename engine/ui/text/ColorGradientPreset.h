#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/reflect/MathFields.h"

namespace engine::ui {

// Four corner colours laid over every character of a text run (<gradient=Name> or a label's
// preset); each character gets the whole gradient, top to bottom and left to right.
struct ColorGradientPreset {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    template <class V>
    void Fields(V& v) {
        v("TopLeft", topLeft);
        v("TopRight", topRight);
        v("BottomLeft", bottomLeft);
        v("BottomRight", bottomRight);
    }
    // u across (0 left), v down (0 top).
    Color At(float u, float v) const {
        return Color::Lerp(Color::Lerp(topLeft, topRight, u), Color::Lerp(bottomLeft, bottomRight, u), v);
    }
    bool operator==(const ColorGradientPreset&) const = default;
};

// The named presets. content/fonts/gradients.json holds the default ones; the game may register
// or replace presets from its own colour tables. Names match exactly first, then ignoring case.
class ColorGradientPresets {
public:
    static const ColorGradientPreset* Find(std::string_view name);
    static void Register(std::string_view name, const ColorGradientPreset& preset);
    // Forgets registered presets; the next lookup reads gradients.json again.
    static void Reset();
};

}  // namespace engine::ui
