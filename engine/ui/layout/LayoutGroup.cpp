/*
 * Gives layout groups their shared steps: gathering children, storing totals, and turning
 * alignment and padding into positions. The horizontal calculation refills the child list, which
 * then stays until the next one. Axis 0 is horizontal and 1 vertical throughout, and it indexes
 * the arrays of totals.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform().Children()) {
        if (!child->gameObject().ActiveInHierarchy())
            continue;
        RectTransform* rect = RectOf(*child);
        if (rect && !IgnoresLayout(*rect))
            rectChildren_.push_back(rect);
    }
}

void LayoutGroup::PutChildPlaces(LayoutInputBytes& out) const {
    for (const RectTransform* child : rectChildren_)
        out.Put(child->transform().LocalPosition());
}

float LayoutGroup::OwnSize(int axis) const {
    const RectTransform* rect = OwnRect();
    return rect ? AlongAxis(rect->Size(), axis) : 0.0f;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// With a size of 200, padding of 10 on each side, content of 100 and an alignment fraction of 0.5,
// the surplus is 80 and the start is 10 + 40 = 50. Content that is too large makes the surplus
// negative, which moves the start back by the same fraction.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const float surplus = OwnSize(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, AlongAxis(child.SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

}  // namespace engine::ui
