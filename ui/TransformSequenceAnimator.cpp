/*
 * Runs tween steps on one transform, one after another. Awake keeps the starting pose that
 * ResetAnimation puts back, while Start and OnEnable decide whether playback begins by itself. The
 * player holds the steps and the running state. A step's coroutine builds a tween sequence, waits
 * for a length worked out from the same durations, and then calls Next(), so sequence and length
 * must agree or the next step comes too early or too late.
 */
#include "ui/TransformSequenceAnimator.h"

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "entities/data/EntityBehaviourData.h"

HOPLIN_REGISTER_COMPONENT(TransformSequenceAnimator);

void TransformSequenceAnimator::Awake() {
    _sourcePosition = transform().Position();
    _sourceRotation = transform().LocalEulerAngles();
    _sourceScale = transform().LocalScale();
}

void TransformSequenceAnimator::Start() {
    if ((_configurationFlags & static_cast<int>(AnimationFlags::AnimateOnStart)) != 0) {
        StartAnimation();
    }
}

// A pooled object's routines stopped when it was put away, leaving the running flag set; a
// reused enemy or object plays its steps again.
void TransformSequenceAnimator::OnEnable() {
    // Must come before StartAnimation(), which returns at once while the player still counts as
    // running.
    player_.ForgetRunning();
    const bool onStart = (_configurationFlags & static_cast<int>(AnimationFlags::AnimateOnStart)) != 0;
    // Before Start has run, AnimateOnStart is needed; afterwards an enable replays the steps
    // whatever the flag says. An empty sequence is left alone.
    if (player_.StepCount() > 0 && (HasStarted() || onStart)) {
        StartAnimation();
    }
}

void TransformSequenceAnimator::StartAnimation() {
    if (player_.Animating()) {
        return;
    }
    player_.Start(*this);
}

void TransformSequenceAnimator::StopAnimation() {
    player_.Stop(*this);
}

void TransformSequenceAnimator::ResetAnimation() {
    if (player_.Animating()) {
        // Stopped first, so that the pose is not put back under a step still in play.
        StopAnimation();
    }
    player_.ResetIndex();
    transform().SetPosition(_sourcePosition);
    transform().SetLocalScale(_sourceScale);
    transform().SetLocalEulerAngles(_sourceRotation);
}

void TransformSequenceAnimator::NextAnimation() {
    player_.Next(*this, Repeats());
}

void TransformSequenceAnimator::RemoveAllAnimators() {
    // A step's routine reads the step's own members, so it is stopped before Clear() drops the
    // steps.
    StopAnimation();
    player_.Clear();
}

bool TransformSequenceAnimator::AddAnimatorToSequence(AnimatorTypes type) {
    switch (type) {
        case AnimatorTypes::Position_World:
            AddStep(std::make_unique<TransformWorldPositionSequence>());
            return true;
        case AnimatorTypes::Scale_Punch:
            AddStep(std::make_unique<TransformPunchScaleSequence>());
            return true;
        case AnimatorTypes::Scale_Single:
            AddStep(std::make_unique<TransformSingleScaleSequence>());
            return true;
    }
    Debug::LogError("TransformSequenceAnimator has no step kind " + std::to_string(static_cast<int>(type)));
    return false;
}

void TransformSequenceAnimator::AddStep(std::unique_ptr<TransformSequence> step) {
    player_.Add(std::move(step));
}

// ---------------------------------------------------------------- steps

engine::Routine TransformWorldPositionSequence::Animation() {
    engine::Transform& target = _sequenceAnimator->transform();
    engine::Sequence& sequence = FreshSequence();
    float length = 0.0f;
    for (const WorldPositionData& waypoint : _worldPositionData) {
        sequence.AppendInterval(waypoint.DelayUntilStart);
        if (const engine::Transform* marker = waypoint.Position.Get()) {
            sequence.Append(engine::DOMove(target, marker->LocalPosition(), waypoint.Duration)
                                .SetEase(waypoint.EaseType));
        } else {
            // A missing marker still takes up its duration, so later waypoints keep their times
            // and the sequence stays as long as `length`. Two waypoints with a delay of 0.5 and a
            // duration of 1 give 3 seconds either way.
            sequence.AppendInterval(waypoint.Duration);
        }
        length += waypoint.DelayUntilStart + waypoint.Duration;
    }
    co_await Wait(length);
    Next();
}

void TransformSingleScaleSequence::Setup(TransformSequenceAnimator& animator) {
    TransformSequence::Setup(animator);
    // Taken here and not in Animation(), so a play that begins at a half-finished scale still
    // returns to this one.
    _sourceScale = animator.transform().LocalScale();
}

engine::Routine TransformSingleScaleSequence::Animation() {
    co_await Wait(_startDelay);
    engine::Transform& target = _sequenceAnimator->transform();
    // Out and back take _duration each. From a source of (1, 1, 1), the defaults go to (1.04,
    // 1.04, 1) and return.
    FreshSequence()
        .Append(engine::DOScale(target, engine::Vector3{_animationScale.x, _animationScale.y, _sourceScale.z},
                                _duration)
                    .SetEase(_ease))
        .Append(engine::DOScale(target, _sourceScale, _duration).SetEase(_ease));
    // With the defaults this is 2 * 0.4 + 1 = 1.8 seconds; the start delay has already been waited
    // and is not in it.
    co_await Wait(StepLength());
    Next();
}

void TransformSingleScaleSequence::ChangeSettings(const EntityBehaviourData& settings) {
    if (settings.IdleAction != EntityBehaviourData::IdleActionType::Scale) {
        return;
    }
    _animationScale = settings.ScaleAnimationScale;
    _startDelay = settings.ScaleStartDelay;
    _duration = settings.ScaleDuration;
    _nextAnimationDelay = settings.ScaleNextAnimationDelay;
}

void TransformPunchScaleSequence::Setup(TransformSequenceAnimator& animator) {
    TransformSequence::Setup(animator);
    _sourceScale = animator.transform().LocalScale();
}

engine::Routine TransformPunchScaleSequence::Animation() {
    co_await Wait(_startDelay);
    engine::Transform& target = _sequenceAnimator->transform();
    FreshSequence().Append(
        engine::DOPunchScale(target, _animationPunchScale, _duration, _animationVibrato, _animationElasticity)
            .SetEase(_ease));
    // With the defaults this is 0.4 + 0.05 + 1 = 1.45 seconds, counted from the start of the
    // punch.
    co_await Wait(StepLength());
    Next();
}

void TransformPunchScaleSequence::ChangeSettings(const EntityBehaviourData& settings) {
    _animationPunchScale = settings.PunchAnimationScale;
    _animationVibrato = settings.PunchAnimationVibrato;
    _animationElasticity = settings.PunchAnimationElasticity;
    _startDelay = settings.PunchStartDelay;
    _duration = settings.PunchDuration;
    _nextAnimationDelay = settings.PunchNextAnimationDelay;
}
