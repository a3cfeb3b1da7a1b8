/*
 * Measures and places children in a line, with one set of code for rows and columns. For each
 * axis, CalcAlongAxis first stores the total min, preferred and flexible sizes, and
 * SetChildrenAlongAxis then compares those totals with the group's real size to share out the
 * space. Both treat the axis the children follow differently from the one across it, and both get
 * child sizes from SizesOf so that measuring and placing agree.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes sizes{};
    // A child whose size is not controlled counts with its current size delta as both min and
    // preferred, so its cell can grow only through force expand.
    if (!controlSize) {
        sizes.min = AlongAxis(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    } else {
        const LayoutSizes layout = LayoutSizesOf(child, AxisOf(axis));
        sizes.min = layout.min;
        sizes.preferred = layout.preferred;
        sizes.flexible = layout.flexible;
    }
    if (forceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

RectTransform& HorizontalOrVerticalLayoutGroup::ChildInOrder(size_t i) const {
    const auto& children = RectChildren();
    // Reversing changes only the order in which children are visited; the line still starts at the
    // same end.
    return *children[reverseArrangement ? children.size() - 1 - i : i];
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, IsVertical());
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = PaddingAlong(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True for the axis across the line: the width of a column or the height of a row. There the
    // largest child decides; along the line the sizes add up.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const size_t count = RectChildren().size();
    for (size_t i = 0; i < count; ++i) {
        const ChildSizes s = SizesOf(ChildInOrder(i), axis, controlSize, forceExpand);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after each child, but n children have n - 1 gaps. Without children
    // there is none to take back.
    if (!alongOtherAxis && count > 0) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below min, which the interpolation in SetChildrenAlongAxis
    // divides by.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OwnSize(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const size_t count = RectChildren().size();
    if (alongOtherAxis) {
        const float innerSize = size - PaddingAlong(axis);
        for (size_t i = 0; i < count; ++i) {
            RectTransform& child = ChildInOrder(i);
            const ChildSizes s = SizesOf(child, axis, controlSize, forceExpand);
            // Across the line a child fills the inner size only if it is flexible; otherwise it
            // stops at its preferred size. With 80 inside, min 20 and preferred 50, it gets 50.
            const float required = std::clamp(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its cell: 50 in a cell of 80 at
                // alignment 0.5 starts 15 further on.
                const float offsetInCell = (required - AlongAxis(child.SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    // Spare space goes to the flexible children in proportion; if there are none, the whole block
    // is aligned instead. The total includes padding, which is taken off to give StartOffset the
    // content size alone.
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f)
            position = StartOffset(axis, TotalPreferred(axis) - PaddingAlong(axis));
        else if (TotalFlexible(axis) > 0.0f)
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    // Tells how far the group's size lies between total min and total preferred. Equal totals
    // leave it at 0, which avoids a division by zero.
    float minMaxLerp = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (size_t i = 0; i < count; ++i) {
        RectTransform& child = ChildInOrder(i);
        const ChildSizes s = SizesOf(child, axis, controlSize, forceExpand);
        // Two children with min 50 and preferred 100, no spacing or padding, get 75 each in a
        // group of 150. In one of 260, with flexible 1 each, the surplus of 60 makes them 130
        // each.
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - AlongAxis(child.SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        // Advances by the cell size, not the child's own, so an uncontrolled child does not shift
        // its neighbours.
        position += childSize + spacing;
    }
}

}  // namespace engine::ui
