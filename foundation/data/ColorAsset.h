#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/text/ColorGradientPreset.h"
#include "foundation/containers/OrderedDictionary.h"

// Colour gradients that panels, bars and labels colour their numbers with. Each preset is also
// registered with the text renderer under its enumeration name, so rich text can name it in a
// gradient tag.
class ColorAsset {
public:
    // No colours are named yet; the table stays empty.
    enum class ColorType : int {};

    enum class ColorGradientType : int {
        Blue = 0,
        CheeseYellow = 1,
        DiamondPink = 2,
        Gold = 3,
        Green = 4,
        Grey = 5,
        LightGreen = 6,
        MetalBrown = 7,
        Orange = 8,
        Rainbow = 9,
        Red = 10,
        White = 11,
        LightRed = 12,
    };
    HOPLIN_NESTED_ENUM(ColorGradientType, Blue, CheeseYellow, DiamondPink, Gold, Green, Grey, LightGreen,
                       MetalBrown, Orange, Rainbow, Red, White, LightRed)

    OrderedDictionary<ColorGradientType, engine::ui::ColorGradientPreset> ColorGradientPresetDictionary;

    template <class V>
    void Fields(V& v) {
        v("ColorGradientPresetDictionary", ColorGradientPresetDictionary);
    }

    // The preset's name as rich text and labels refer to it ("LightRed").
    static std::string PresetName(ColorGradientType type) { return std::string(engine::EnumName(type)); }
    // Makes every preset of the table known to the text renderer.
    void RegisterPresets() const;
};
