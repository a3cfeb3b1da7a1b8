#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/MathFields.h"

namespace engine::ui {

// Sets the scale factor of the canvas on its object. With ScaleWithScreenSize a portrait layout
// authored at the reference resolution keeps its proportions on every screen: the factor blends
// (in log space) between fitting the width and fitting the height by matchWidthOrHeight.
class CanvasScaler : public Component {
    HOPLIN_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    HOPLIN_NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
    enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    HOPLIN_NESTED_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

    template <class V>
    void Fields(V& v) {
        v("UiScaleMode", uiScaleMode);
        v("ScaleFactor", scaleFactor);
        v("ReferenceResolution", referenceResolution);
        v("ScreenMatchMode", screenMatchMode);
        v("MatchWidthOrHeight", matchWidthOrHeight);
        v("ReferencePixelsPerUnit", referencePixelsPerUnit);
        v("ScreenDpi", screenDpi);
        v("DefaultSpriteDpi", defaultSpriteDpi);
    }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 fits the width, 1 the height
    float referencePixelsPerUnit = 100.0f;
    float screenDpi = 96.0f;  // ConstantPhysicalSize: desktop screens report no density
    float defaultSpriteDpi = 96.0f;

    void SetReferenceResolution(Vector2 resolution) { referenceResolution = resolution; }
    // The canvas scale factor for a screen of `screenSize` pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine::ui
