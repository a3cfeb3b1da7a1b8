#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

// Clips its children (drawing and raycasts) to its rectangle on screen. Rotated masks clip to
// their screen-aligned bounds.
class RectMask2D : public Component {
    HOPLIN_COMPONENT(RectMask2D)
public:
    template <class V>
    void Fields(V& /*v*/) {}
};

// The same clip, taking its shape from the graphic on the object, which it may hide.
class Mask : public Component {
    HOPLIN_COMPONENT(Mask)
public:
    template <class V>
    void Fields(V& v) {
        v("ShowMaskGraphic", showMaskGraphic);
    }
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
