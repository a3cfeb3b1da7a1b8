/*
 * Runs the part of a graph node that deals with its timer and its distance to the target. OnStart
 * resets the node and draws a random duration, and OnUpdate returns either the node itself, to
 * stay, or the child to switch to. The _start flag ties them together: nodes that restart in their
 * first step call OnStart from OnUpdate, and leaving clears the flag so that the next entry starts
 * afresh.
 */
#include "entities/EntityBehaviour/StateMachine/BasicState.h"

#include <array>

#include "engine/util/Random.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"

namespace {
constexpr std::array kRelinkedEdges{NodeTransitionType::WithinMinimumDistance,
                                    NodeTransitionType::OutsideMaximumDistance,
                                    NodeTransitionType::StateDuration, NodeTransitionType::TargetLost};
}  // namespace

std::span<const NodeTransitionType> BasicState::RelinkedEdges() const {
    return kRelinkedEdges;
}

void BasicState::OnStart(EntityBehaviour& entity) {
    EntitySettings = entity.BehaviourSettings();
    _targetIsVisible = false;
    _stateTimeElapsed = 0.0f;
    _visibleTargets.clear();
    if (Children().IsWired(NodeTransitionType::StateDuration) && !_overrideByEntityBehavour) {
        _stateDuration = engine::Random::Range(_stateDurationRange.x, _stateDurationRange.y);
        _stateTimeElapsed = 0.0f;
    }
    _timeSinceLastTargetCheck = 0.0f;
    // Comes last so that the action finds the timers and targets already reset.
    InvokeAction(entity, _onStartAction);
}

StateNode* BasicState::OnUpdate(EntityBehaviour& entity) {
    if (RestartsInFirstStep() && !_start) {
        OnStart(entity);
        _start = true;
    }
    StateNode* choice = this;
    const engine::Vector3 target = entity.TargetPoint();
    const engine::Vector3 self = entity.EntityPosition();
    const float distance = engine::Vector2::Distance({target.x, target.y}, {self.x, self.y});
    if (StateNode* const near = Children().Get(NodeTransitionType::WithinMinimumDistance);
        near != nullptr && distance <= _closerThreshold) {
        choice = near;
    }
    if (StateNode* const timedOut = Children().Get(NodeTransitionType::StateDuration);
        timedOut != nullptr && !_overrideByEntityBehavour) {
        // Time counts only while the edge is wired and not overridden. With a duration of 1 and
        // ticks of 0.4 the third update leaves. Tested after the distance, so a timeout wins when
        // both apply.
        _stateTimeElapsed += entity.TickDeltaTime();
        if (_stateTimeElapsed >= _stateDuration) {
            choice = timedOut;
        }
    }
    if (choice != this) {
        _start = false;
    }
    return choice;
}

void BasicState::DrawStateGizmos(EntityBehaviour& /*entity*/) {
    // The editor's debug shapes have no counterpart in play; the node has nothing to draw here.
}
