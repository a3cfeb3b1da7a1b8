#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The sizes layout uses for an element, from the LayoutSource components on its object
// (0 when none has an opinion; the preferred size is never below the minimum).
float MinLayoutSize(const RectTransform& rect, Axis axis);
float PreferredLayoutSize(const RectTransform& rect, Axis axis);
float FlexibleLayoutSize(const RectTransform& rect, Axis axis);
// The three at once, in one visit of the object's components (layout groups ask for all three
// of every child).
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};
LayoutSizes LayoutSizesOf(const RectTransform& rect, Axis axis);
// True when an enabled LayoutIgnorer on the object asks to be left out.
bool IgnoresLayout(const RectTransform& rect);

}  // namespace engine::ui
