#pragma once

#include <vector>

#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "ui/SequenceAnimator.h"

class EntityBehaviourData;
class TransformSequenceAnimator;

// A step of a world-object sequencer.
class TransformSequence : public SequenceStep<TransformSequenceAnimator> {
public:
    // Copies an entity's idle-action settings into the step; the base keeps the step as it is.
    virtual void ChangeSettings(const EntityBehaviourData& /*settings*/) {}
};

// One waypoint of a world-position step: the target transform's local position.
struct WorldPositionData {
    engine::TransformRef Position;
    float DelayUntilStart = 0.0f;
    float Duration = 1.0f;
    engine::Ease EaseType = engine::Ease::Linear;
};

class TransformWorldPositionSequence final : public TransformSequence {
public:
    engine::Routine Animation() override;
    std::vector<WorldPositionData> _worldPositionData;
};

// Scale out to _animationScale (x, y; z kept) and back.
class TransformSingleScaleSequence final : public TransformSequence {
public:
    void Setup(TransformSequenceAnimator& animator) override;
    engine::Routine Animation() override;
    // Only settings whose idle action is Scale change the step.
    void ChangeSettings(const EntityBehaviourData& settings) override;
    float StepLength() const { return 2.0f * _duration + _nextAnimationDelay; }

    engine::Ease _ease = engine::Ease::OutSine;
    float _startDelay = 0.0f;
    float _duration = 0.4f;
    float _nextAnimationDelay = 1.0f;
    engine::Vector3 _sourceScale = engine::Vector3::One();
    engine::Vector2 _animationScale{1.04f, 1.04f};
};

// One punch of the scale.
class TransformPunchScaleSequence final : public TransformSequence {
public:
    void Setup(TransformSequenceAnimator& animator) override;
    engine::Routine Animation() override;
    void ChangeSettings(const EntityBehaviourData& settings) override;
    // The punch's margin lets its last swing settle before the next step.
    float StepLength() const { return _duration + 0.05f + _nextAnimationDelay; }

    engine::Ease _ease = engine::Ease::OutSine;
    float _startDelay = 0.0f;
    float _duration = 0.4f;
    float _nextAnimationDelay = 1.0f;
    engine::Vector3 _sourceScale = engine::Vector3::One();
    engine::Vector3 _animationPunchScale{0.05f, 0.05f, 0.05f};
    int _animationVibrato = 8;
    float _animationElasticity = 1.0f;
};
