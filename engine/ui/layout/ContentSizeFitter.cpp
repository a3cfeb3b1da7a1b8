/*
 * Sets the object's own RectTransform, one axis per call, to the min or preferred size measured by
 * the layout utilities.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    // An unconstrained axis keeps its size, and without a RectTransform there is nothing to size.
    if (mode == FitMode::Unconstrained || !rect)
        return;
    const Axis along = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    const float size =
        mode == FitMode::MinSize ? MinLayoutSize(*rect, along) : PreferredLayoutSize(*rect, along);
    rect->SetSizeWithCurrentAnchors(along, size);
}

}  // namespace engine::ui
