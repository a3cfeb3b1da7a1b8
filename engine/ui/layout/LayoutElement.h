/*
 * Supplies fixed layout sizes from plain public fields, which the virtual getters return
 * unchanged. The same field list names the values for visitors and feeds the bytes compared before
 * a layout pass is skipped. Nothing here announces a change, so a direct write is noticed through
 * those bytes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/layout/LayoutInputBytes.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {

// Overrides the sizes an element reports to its layout group (-1 leaves a size to the other
// sources), or takes it out of the group's arrangement.
class LayoutElement : public Component,
                      public LayoutSource,
                      public LayoutIgnorer,
                      public UnmarkedLayoutInputs {
    HOPLIN_COMPONENT(LayoutElement)
public:
    template <class V>
    void Fields(V& v) {
        v("IgnoreLayout", ignoreLayout);
        v("MinWidth", minWidth);
        v("MinHeight", minHeight);
        v("PreferredWidth", preferredWidth);
        v("PreferredHeight", preferredHeight);
        v("FlexibleWidth", flexibleWidth);
        v("FlexibleHeight", flexibleHeight);
        v("LayoutPriority", layoutPriority);
    }

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    // At 1 this outranks sources left at the default priority 0, such as a LayoutGroup on the same
    // object: a minWidth of 50 here beats the group's total of 200.
    int layoutPriority = 1;

    bool IgnoreLayout() const override { return ignoreLayout; }
    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    // Writes exactly what Fields visits, so a new setting that affects layout must be listed there
    // or changing it would not cause a pass.
    void PutUnmarkedInputs(LayoutInputBytes& out) const override { out.PutFields(*this); }
};

}  // namespace engine::ui
