#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/MathFields.h"
#include "entities/EntityBehaviour/StateMachine/StateNode.h"

namespace engine {
class Transform;
}

// The base of the movement states: start and end actions, a drawn state duration and the
// WithinMinimumDistance and StateDuration edges. The OutsideMaximumDistance and TargetLost
// edges are kept and copied but no step follows them.
class BasicState : public StateNodeKind<BasicState> {
public:
    BasicState()
        : StateNodeKind({NodeTransitionType::WithinMinimumDistance,
                         NodeTransitionType::OutsideMaximumDistance, NodeTransitionType::StateDuration,
                         NodeTransitionType::TargetLost, NodeTransitionType::ActionsFinished}) {}
    std::string_view Kind() const override { return "BasicState"; }

    template <class V>
    void Fields(V& v) {
        v("_onStartAction", _onStartAction);
        v("_onEndAction", _onEndAction);
        v("_closerThreshold", _closerThreshold);
        v("_furtherThreshold", _furtherThreshold);
        v("_stateDurationRange", _stateDurationRange);
        v("_overrideByEntityBehavour", _overrideByEntityBehavour);
        v("MinimumTargetDistanceColor", MinimumTargetDistanceColor);
        v("MaximumTargetDistanceColor", MaximumTargetDistanceColor);
    }

    void OnStart(EntityBehaviour& entity) override;
    void OnStop(EntityBehaviour& entity) override { InvokeAction(entity, _onEndAction); }
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    void DrawStateGizmos(EntityBehaviour& entity) override;

    float StateDuration() const { return _stateDuration; }
    float StateTimeElapsed() const { return _stateTimeElapsed; }

    std::string _onStartAction;
    std::string _onEndAction;
    float _closerThreshold = 0.0f;
    float _furtherThreshold = 0.0f;
    engine::Vector2 _stateDurationRange{0.0f, 10.0f};
    bool _overrideByEntityBehavour = false;
    engine::Color MinimumTargetDistanceColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color MaximumTargetDistanceColor{0.0f, 1.0f, 0.0f, 1.0f};

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;
    // An idle node runs its start routine a second time in its first step after an ordinary
    // entry (the authored graphs are tuned to that).
    virtual bool RestartsInFirstStep() const { return false; }

private:
    bool _targetIsVisible = false;
    float _stateDuration = 0.0f;
    float _stateTimeElapsed = 0.0f;
    std::vector<engine::Transform*> _visibleTargets;
    float _timeSinceLastTargetCheck = 0.0f;
    bool _start = false;
};
