#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

// Pivot and anchor presets of user-interface rectangles.
class RectTransformExtension {
public:
    // Moves the pivot while the rectangle stays where it is on screen: the local position
    // makes up for the pivot's travel, through the rectangle's size, scale and world rotation
    // about z.
    static void SetPivot(engine::ui::RectTransform& rect, engine::Vector2 newPivot);

    // Anchor presets, named by vertical then horizontal placement; Stretch spans the parent.
    static void SetTopLeftAnchor(engine::ui::RectTransform& rect);
    static void SetTopCenterAnchor(engine::ui::RectTransform& rect);
    static void SetTopRightAnchor(engine::ui::RectTransform& rect);
    static void SetTopStretchAnchor(engine::ui::RectTransform& rect);
    static void SetMiddleLeftAnchor(engine::ui::RectTransform& rect);
    static void SetMiddleCenterAnchor(engine::ui::RectTransform& rect);
    static void SetMiddleRightAnchor(engine::ui::RectTransform& rect);
    static void SetMiddleStretchAnchor(engine::ui::RectTransform& rect);
    static void SetBottomLeftAnchor(engine::ui::RectTransform& rect);
    static void SetBottomCenterAnchor(engine::ui::RectTransform& rect);
    static void SetBottomRightAnchor(engine::ui::RectTransform& rect);
    static void SetBottomStretchAnchor(engine::ui::RectTransform& rect);
    static void SetStretchLeftAnchor(engine::ui::RectTransform& rect);
    static void SetStretchCenterAnchor(engine::ui::RectTransform& rect);
    static void SetStretchRightAnchor(engine::ui::RectTransform& rect);
    static void SetStretchStretchAnchor(engine::ui::RectTransform& rect);
};
