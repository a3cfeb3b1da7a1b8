/*
 * Runs the action cycle on timers fed by the entity's tick time. A round is the action's duration
 * followed by a drawn delay, and _performingAction and _canPerformAction tell which phase is on.
 * ActionsFinished is judged when an action's duration ends, StateDuration after that. OnStart has
 * to come first, as it sets the flag that opens the cycle.
 */
#include "entities/EntityBehaviour/StateMachine/PerformActionState.h"

#include <array>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"

namespace {
constexpr std::array kEdges{NodeTransitionType::StateDuration, NodeTransitionType::ActionsFinished};
}  // namespace

std::span<const NodeTransitionType> PerformActionState::RelinkedEdges() const {
    return kEdges;
}

void PerformActionState::OnStart(EntityBehaviour& entity) {
    EntitySettings = entity.BehaviourSettings();
    _performingAction = false;
    // Lets the first action begin in the first timed step, without a delay.
    _canPerformAction = true;
    _actionsPerformed = 0;
    _actionTimer = 0.0f;
    _timeSinceLastAction = 0.0f;
    _stateDuration = engine::Random::Range(_stateDurationRange.x, _stateDurationRange.y);
    _stateTimeElapsed = 0.0f;
    entity.StopMovement();
    InvokeAction(entity, _onStartAction);
}

StateNode* PerformActionState::OnUpdate(EntityBehaviour& entity) {
    StateNode* choice = this;
    StateNode* const finished = Children().Get(NodeTransitionType::ActionsFinished);
    // This mode returns before the timers, so it does not follow StateDuration even when that edge
    // is wired.
    if (_eventPerformanceMode == EventPerformance::WaitForFinishCallback) {
        if (finished != nullptr && _actionFinished) {
            Debug::LogDebug("Jump To Next State" + entity.gameObject().Name());
            return finished;
        }
        return this;
    }
    const float dt = entity.TickDeltaTime();
    if (!AdvanceAction(entity, dt, choice)) {
        return choice;
    }
    if (StateNode* const timedOut = Children().Get(NodeTransitionType::StateDuration); timedOut != nullptr) {
        _stateTimeElapsed += dt;
        if (_stateTimeElapsed >= _stateDuration) {
            // Replaces a choice made by AdvanceAction: when a FiniteRepeating node is due to leave
            // by both edges in one step, StateDuration wins.
            choice = timedOut;
        }
    }
    return choice;
}

// False when the step ends here with `choice` (a single action that has run).
bool PerformActionState::AdvanceAction(EntityBehaviour& entity, float dt, StateNode*& choice) {
    StateNode* const finished = Children().Get(NodeTransitionType::ActionsFinished);
    if (_performingAction) {
        // With steps of 0.5, a duration of 1 and a delay of 1, an action begun in step 1 ends in
        // step 3, the delay runs in steps 4 and 5, and the next action begins in step 6.
        _actionTimer += dt;
        if (_actionTimer >= _actionDuration) {
            _performingAction = false;
            switch (_eventPerformanceMode) {
                case EventPerformance::Single:
                    choice = finished != nullptr ? finished : this;
                    return false;
                case EventPerformance::FiniteRepeating:
                    // Without an ActionsFinished edge the rounds go on past the number.
                    if (_actionsPerformed >= _numberOfActionsToPerform && finished != nullptr) {
                        choice = finished;
                    }
                    break;
                default:
                    break;
            }
        }
        return true;
    }
    // Reached when the one action has run and ActionsFinished is unwired; keeps it from running
    // again.
    if (_eventPerformanceMode == EventPerformance::Single && _actionsPerformed > 0) {
        choice = this;
        return false;
    }
    if (_canPerformAction) {
        BeginAction(entity);
    } else {
        _timeSinceLastAction += dt;
        if (_timeSinceLastAction >= _nextActionDelay) {
            _canPerformAction = true;
        }
    }
    return true;
}

void PerformActionState::BeginAction(EntityBehaviour& entity) {
    _performingAction = true;
    _canPerformAction = false;
    _actionTimer = 0.0f;
    _nextActionDelay = engine::Random::Range(_actionDelayRange.x, _actionDelayRange.y);
    _timeSinceLastAction = 0.0f;
    // InvokeAction makes the same tests, but here they also keep an action that was not passed on
    // out of the count.
    if (entity.EntityComponent() != nullptr && !_actionName.empty()) {
        InvokeAction(entity, _actionName);
        ++_actionsPerformed;
    }
}
