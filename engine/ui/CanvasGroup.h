#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

// Fades, disables or makes click-through a whole subtree. Groups multiply down the hierarchy
// (alpha) and combine with "and" (interactable, blocks raycasts) until a group that ignores its
// parents.
class CanvasGroup : public Component {
    HOPLIN_COMPONENT(CanvasGroup)
public:
    template <class V>
    void Fields(V& v) {
        v("Alpha", alpha);
        v("Interactable", interactable);
        v("BlocksRaycasts", blocksRaycasts);
        v("IgnoreParentGroups", ignoreParentGroups);
    }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Folds one more group in; false when the walk up must stop here.
    bool Add(const CanvasGroup& group);
};

// The combined state of the enabled groups on `t` and its ancestors.
GroupState EffectiveGroupState(const Transform& t);

}  // namespace engine::ui
