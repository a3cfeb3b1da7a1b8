#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/EnumNames.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityBehaviour/StateMachine/BasicState.h"
#include "entities/EntityBehaviour/States/SpeedRamp.h"
#include "entities/data/RetreatRestrictionTypes.h"

// Runs from the target in legs: each leg keeps a direction for a drawn time, then pauses or
// turns; the tuning row's weights choose the turns and its restriction keeps the entity in an
// area.
class RetreatState final : public StateNodeKind<RetreatState, BasicState>, public RetreatRestrictionTypes {
public:
    enum class RetreatDirectionType : int {
        RetreatFromTarget = 0,
        Randomize = 1,
        OverideByEntityBehaviour = 2
    };
    HOPLIN_NESTED_ENUM(RetreatDirectionType, RetreatFromTarget, Randomize, OverideByEntityBehaviour)

    // While paused in the player's attack area near its border, a retreat waits this long.
    static constexpr float kBorderPauseSeconds = 5.0f;

    std::string_view Kind() const override { return "RetreatState"; }

    template <class V>
    void Fields(V& v) {
        BasicState::Fields(v);
        v("OverrideByEnemyBehaviour", OverrideByEnemyBehaviour);
        Speed.Fields(v);
        v("RetreatDirectionControl", RetreatDirectionControl);
        v("ChangeRandomDirectionTimeRange", ChangeRandomDirectionTimeRange);
        v("RestTimeRange", RestTimeRange);
        v("AvoidanceType", AvoidanceType);
        v("AvoidanceCheckDistance", AvoidanceCheckDistance);
        v("AvoidanceLayerMask", AvoidanceLayerMask);
    }

    void OnStart(EntityBehaviour& entity) override;
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    void Move(EntityBehaviour& entity);
    bool IsPausing() const { return _isPausing; }
    float TargetedSpeed() const { return _targetedSpeed; }

    bool OverrideByEnemyBehaviour = false;
    SpeedRamp Speed;
    RetreatDirectionType RetreatDirectionControl = RetreatDirectionType::RetreatFromTarget;
    engine::Vector2 ChangeRandomDirectionTimeRange;
    engine::Vector2 RestTimeRange;
    EntityBehaviour::AvoidanceType AvoidanceType = EntityBehaviour::AvoidanceType::None;
    float AvoidanceCheckDistance = 0.0f;
    int AvoidanceLayerMask = 0;

private:
    // The tuning-row legs; returns the StateDuration edge when the retreat is done this tick.
    StateNode* SteerByTuning(EntityBehaviour& entity, float dt);
    void SteerRandomly(EntityBehaviour& entity, float dt);
    StateNode* FinishOrNewLeg(EntityBehaviour& entity);
    void NewLeg(EntityBehaviour& entity);

    float _resetDirectionTimer = 0.0f;
    float _pauseTimer = 0.0f;
    bool _isPausing = false;
    float _enterStateSpeed = 0.0f;
    float _targetedSpeed = 0.0f;
};
