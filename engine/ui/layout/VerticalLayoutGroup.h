/*
 * Turns the shared layout base vertical by answering its axis query with true; it adds no fields
 * of its own.
 */
#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    HOPLIN_COMPONENT(VerticalLayoutGroup)
public:
    template <class V>
    void Fields(V& v) {
        HorizontalOrVerticalLayoutGroup::Fields(v);
    }

protected:
    bool IsVertical() const override { return true; }
};

}  // namespace engine::ui
