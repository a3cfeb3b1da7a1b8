#pragma once

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutInputBytes.h"

namespace engine::ui {

// Children in one row or column with spacing. With "control child size" the group sets the
// children's sizes from their min, preferred and flexible sizes; with "force expand" every child
// also takes a share of the spare space (its cell grows; its size too when controlled).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("Spacing", spacing);
        v("ChildForceExpandWidth", childForceExpandWidth);
        v("ChildForceExpandHeight", childForceExpandHeight);
        v("ChildControlWidth", childControlWidth);
        v("ChildControlHeight", childControlHeight);
        v("ReverseArrangement", reverseArrangement);
    }

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, IsVertical()); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, IsVertical()); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, IsVertical()); }
    // The horizontal and vertical groups list no fields of their own.
    void PutUnmarkedInputs(LayoutInputBytes& out) const override {
        out.PutFields(*this);
        PutChildPlaces(out);
    }

protected:
    virtual bool IsVertical() const = 0;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
    RectTransform& ChildInOrder(size_t i) const;
};

}  // namespace engine::ui
