/*
 * Looks states up by name with a linear scan, first match winning; the pointers returned point
 * into `states`, so changing that vector can invalidate them.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& state : states) {
        if (state.name == stateName)
            return &state;
    }
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (const AnimatorState* state = FindState(defaultState))
        return state;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
