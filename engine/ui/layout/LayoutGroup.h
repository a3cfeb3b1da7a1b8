#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/layout/LayoutInputBytes.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/RectOffset.h"

namespace engine::ui {

// Base of the groups that arrange their active children (those not ignoring layout) inside their
// own rectangle less the padding. Children are placed from the top-left corner of the group:
// anchors at the parent's top-left, positions measured rightwards and downwards.
class LayoutGroup : public Component,
                    public LayoutSource,
                    public LayoutController,
                    public UnmarkedLayoutInputs {
public:
    template <class V>
    void Fields(V& v) {
        v("Padding", padding);
        v("ChildAlignment", childAlignment);
    }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

protected:
    RectTransform* OwnRect() const { return gameObject().GetComponent<RectTransform>(); }
    float OwnSize(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    float PaddingAlong(int axis) const { return axis == 0 ? padding.Horizontal() : padding.Vertical(); }
    float AlignmentOnAxis(int axis) const;
    // Where content of `requiredSpaceWithoutPadding` starts along the axis, by the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // Where the children placed in the last pass stand now (part of the unmarked inputs).
    void PutChildPlaces(LayoutInputBytes& out) const;

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

inline Axis AxisOf(int axis) {
    return axis == 0 ? Axis::Horizontal : Axis::Vertical;
}
inline float AlongAxis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace engine::ui
