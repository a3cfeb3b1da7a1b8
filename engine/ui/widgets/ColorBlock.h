/*
 * Plain data: five state tints, a multiplier and a fade time, with defaults that need no setup.
 * Fields hands them to a visitor by name.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/MathFields.h"

namespace engine::ui {

// The tints a selectable gives its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    // Alpha 128 of 255 is about half, so the disabled tint carries transparency as well as the
    // pressed state's grey.
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // unscaled seconds

    template <class V>
    void Fields(V& v) {
        v("NormalColor", normalColor);
        v("HighlightedColor", highlightedColor);
        v("PressedColor", pressedColor);
        v("SelectedColor", selectedColor);
        v("DisabledColor", disabledColor);
        v("ColorMultiplier", colorMultiplier);
        v("FadeDuration", fadeDuration);
    }
};

}  // namespace engine::ui
