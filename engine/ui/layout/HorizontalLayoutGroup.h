/*
 * Lays children out in a row by answering false to IsVertical, which the base passes to its
 * measuring and placing steps.
 */
#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    HOPLIN_COMPONENT(HorizontalLayoutGroup)
public:
    template <class V>
    void Fields(V& v) {
        HorizontalOrVerticalLayoutGroup::Fields(v);
    }

protected:
    bool IsVertical() const override { return false; }
};

}  // namespace engine::ui
