/*
 * Declares a node that repeats a timed action until a wired edge lets it leave. OnStart resets the
 * run state and draws the state's duration. In the timed modes OnUpdate lets AdvanceAction move
 * the cycle on and then runs the state clock, and BeginAction opens each round.
 */
#pragma once

#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/MathFields.h"
#include "entities/EntityBehaviour/StateMachine/StateNode.h"

// Holds the entity still and repeats a named action of its controlling component: each action
// lasts _actionDuration, then a delay drawn from _actionDelayRange runs before the next.
class PerformActionState final : public StateNodeKind<PerformActionState> {
public:
    // Single ends after one round and FiniteRepeating once its number is reached, both along
    // ActionsFinished. InfiniteRepeating leaves only along StateDuration. WaitForFinishCallback
    // skips the timed cycle and waits for _actionFinished.
    enum class EventPerformance : int {
        Single = 0,
        FiniteRepeating = 1,
        InfiniteRepeating = 2,
        WaitForFinishCallback = 3,
    };
    HOPLIN_NESTED_ENUM(EventPerformance, Single, FiniteRepeating, InfiniteRepeating, WaitForFinishCallback)

    PerformActionState()
        : StateNodeKind({NodeTransitionType::StateDuration, NodeTransitionType::ActionsFinished}) {}
    std::string_view Kind() const override { return "PerformActionState"; }

    template <class V>
    void Fields(V& v) {
        v("_onStartAction", _onStartAction);
        v("_onEndAction", _onEndAction);
        v("_eventPerformanceMode", _eventPerformanceMode);
        v("_actionName", _actionName);
        v("_actionDelayRange", _actionDelayRange);
        v("_numberOfActionsToPerform", _numberOfActionsToPerform);
        v("_actionDuration", _actionDuration);
        v("_actionFinished", _actionFinished);
        v("_stateDurationRange", _stateDurationRange);
    }

    void OnStart(EntityBehaviour& entity) override;
    void OnStop(EntityBehaviour& entity) override { InvokeAction(entity, _onEndAction); }
    StateNode* OnUpdate(EntityBehaviour& entity) override;

    int ActionsPerformed() const { return _actionsPerformed; }

    std::string _onStartAction;
    std::string _onEndAction;
    EventPerformance _eventPerformanceMode = EventPerformance::Single;
    std::string _actionName;
    engine::Vector2 _actionDelayRange{0.0f, 10.0f};
    // Used by FiniteRepeating and compared when an action's duration ends, so even 0 gives one
    // round.
    int _numberOfActionsToPerform = 1;
    float _actionDuration = 0.0f;
    // Read in WaitForFinishCallback mode, where it opens the ActionsFinished edge; the timed modes
    // ignore it.
    bool _actionFinished = false;
    engine::Vector2 _stateDurationRange{0.0f, 10.0f};

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;

private:
    // Runs the action or the delay before the next; false when the step ends at once with `choice`.
    bool AdvanceAction(EntityBehaviour& entity, float dt, StateNode*& choice);
    void BeginAction(EntityBehaviour& entity);

    float _stateDuration = 0.0f;
    // Advances only while the StateDuration edge is wired.
    float _stateTimeElapsed = 0.0f;
    bool _performingAction = false;
    bool _canPerformAction = false;
    int _actionsPerformed = 0;
    float _actionTimer = 0.0f;
    // Drawn when an action begins, but counted down only after its duration is over.
    float _nextActionDelay = 0.0f;
    float _timeSinceLastAction = 0.0f;
};
