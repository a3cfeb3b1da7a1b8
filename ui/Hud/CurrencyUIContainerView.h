#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine::ui {
class RectTransform;
}

// The currency display's fold-out: its expand button opens the rows of the rarer currencies, and
// a second tap folds them away.
class CurrencyUIContainerView : public engine::Component {
    HOPLIN_COMPONENT(CurrencyUIContainerView)
public:
    static constexpr float kOpenScale = 0.7f;
    static constexpr float kFoldSeconds = 0.1f;

    template <class V>
    void Fields(V& /*v*/) {}

    void ShowAdvanceMaterialUI(engine::ui::RectTransform* rect);
};
