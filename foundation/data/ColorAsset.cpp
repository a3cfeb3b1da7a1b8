/*
 * Walks the gradient table and registers each preset under its PresetName.
 */
#include "foundation/data/ColorAsset.h"

void ColorAsset::RegisterPresets() const {
    for (const auto& [type, preset] : ColorGradientPresetDictionary) {
        engine::ui::ColorGradientPresets::Register(PresetName(type), preset);
    }
}
