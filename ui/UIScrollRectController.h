#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/widgets/ScrollRect.h"

// Returns a list to its top, e.g. when a panel refills it.
class UIScrollRectController : public engine::Component {
    HOPLIN_COMPONENT(UIScrollRectController)
public:
    template <class V>
    void Fields(V& v) {
        v("ScrollAnimationTime", scrollAnimationTime_);
    }

    void Awake() override;
    void ResetScrollPosition();

private:
    engine::ui::ScrollRect* scrollRect_ = nullptr;
    float scrollAnimationTime_ = 0.4f;
};
