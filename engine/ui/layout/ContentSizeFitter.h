#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/layout/LayoutInputBytes.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {

// Sizes its own rectangle to the minimum or preferred size of its content (a label's text, a
// layout group's children), per axis.
class ContentSizeFitter : public Component, public LayoutController, public UnmarkedLayoutInputs {
    HOPLIN_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    HOPLIN_NESTED_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

    template <class V>
    void Fields(V& v) {
        v("HorizontalFit", horizontalFit);
        v("VerticalFit", verticalFit);
    }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsOwnRect() const override { return true; }
    void PutUnmarkedInputs(LayoutInputBytes& out) const override { out.PutFields(*this); }

private:
    void Fit(int axis);
};

}  // namespace engine::ui
