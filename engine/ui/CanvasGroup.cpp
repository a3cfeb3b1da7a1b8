/*
 * Combines canvas groups into one state by walking from an object up through its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(CanvasGroup);

// Alpha 0.5 under a parent's 0.5 gives 0.25. A group that ignores its parents is still folded in
// before false ends the walk.
bool GroupState::Add(const CanvasGroup& group) {
    alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
    interactable = interactable && group.interactable;
    blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
    return !group.ignoreParentGroups;
}

GroupState EffectiveGroupState(const Transform& t) {
    GroupState state;
    for (const Transform* at = &t; at; at = at->Parent()) {
        const auto* group = at->gameObject().GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !state.Add(*group))
            break;
    }
    return state;
}

}  // namespace engine::ui
