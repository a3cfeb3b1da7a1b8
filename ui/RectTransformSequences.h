/*
 * Declares the steps that animate an interface element, each keeping its settings in public
 * fields. A player calls Setup() on a step, starts the routine from Animation(), and goes on to
 * the following step when Next() is called. The timed kinds share one Animation() and supply their
 * own tweens and length. The wait is a computed time rather than a signal from the tweens, so
 * AppendTweens() and StepLength() have to agree on how long the tweens run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Ease.h"
#include "ui/SequenceAnimator.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
// A forward declaration is enough here: the step template stores a pointer, and its bodies that
// call the animator are compiled only where they are used.
class RectTransformSequenceAnimator;

// A step of an interface-element sequencer.
class RectTransformSequence : public SequenceStep<RectTransformSequenceAnimator> {};

// One waypoint of an anchored-position step; the image change happens when its move begins.
struct AnchoredPositionData {
    engine::Ref<engine::ui::RectTransform> Position;
    float DelayUntilStart = 0.0f;
    float Duration = 1.0f;
    engine::Ease EaseType = engine::Ease::Linear;
    bool ChangeImageOnStart = false;
    engine::Ref<engine::ui::Image> Image;
    std::string SpriteOnStart;
    engine::Color ColorOnStart{1.0f, 1.0f, 1.0f, 1.0f};
};

// Derives straight from the base step, since each waypoint brings its own delay, duration and ease
// in place of the shared ones of the timed kinds.
class RectTransformAnchoredPositionSequence final : public RectTransformSequence {
public:
    engine::Routine Animation() override;
    std::vector<AnchoredPositionData> _anchoredPositionData;
};

// The scale, rotation and size kinds: a start delay, then tweens, then a computed wait.
class RectTransformTimedSequence : public RectTransformSequence {
public:
    engine::Routine Animation() override;
    // The wait after the tweens were built, before the next step.
    virtual float StepLength() const = 0;

    engine::Ease _ease = engine::Ease::OutSine;
    // No StepLength() below includes this, so a start delay of 0.5 comes on top of the computed
    // wait.
    float _startDelay = 0.0f;
    float _duration = 0.4f;
    float _nextAnimationDelay = 1.0f;

protected:
    // Supplies the tweens alone. A change to their number or length needs a matching change in
    // StepLength(), or the next step begins too early or too late.
    virtual void AppendTweens(engine::Sequence& sequence, engine::ui::RectTransform& element) = 0;
};

class RectTransformPulseRotationSequence final : public RectTransformTimedSequence {
public:
    RectTransformPulseRotationSequence() { _nextAnimationDelay = 1.0f; }
    // An override has to pass the call on to the base Setup(), which stores the animator: without
    // it Wait() falls back to game time and Next() does nothing, so the chain stops. It runs each
    // time the step begins, repeats included.
    void Setup(RectTransformSequenceAnimator& animator) override;
    // Counts _duration twice: with the defaults, 2 * 0.4 + 1.0 = 1.8 seconds.
    float StepLength() const override { return 2.0f * _duration + _nextAnimationDelay; }

    engine::Vector3 _sourceRotation;
    engine::Vector3 _animationRotation{0.0f, 0.0f, 35.0f};

protected:
    void AppendTweens(engine::Sequence& sequence, engine::ui::RectTransform& element) override;
};

class RectTransformFullRotationSequence final : public RectTransformTimedSequence {
public:
    enum class RotateDirectionType : int { Forwards = 0, Backwards = 1 };
    HOPLIN_NESTED_ENUM(RotateDirectionType, Forwards, Backwards)
    enum class RotateAxisType : int { X = 0, Y = 1, Z = 2 };
    HOPLIN_NESTED_ENUM(RotateAxisType, X, Y, Z)

    RectTransformFullRotationSequence() {
        // Inherited fields cannot get new defaults through member initialisers, so the constructor
        // assigns them. Linear easing and a zero delay let repeated turns follow each other at an
        // even speed.
        _ease = engine::Ease::Linear;
        _duration = 4.0f;
        _nextAnimationDelay = 0.0f;
    }
    void Setup(RectTransformSequenceAnimator& animator) override;
    float StepLength() const override { return _duration + _nextAnimationDelay; }
    // The absolute Euler angles of one full turn: -360 forwards, +360 backwards about the axis.
    engine::Vector3 FullTurnAngles() const;

    engine::Vector3 _sourceRotation;
    RotateDirectionType _rotateDirectionType = RotateDirectionType::Forwards;
    RotateAxisType _rotateAxisType = RotateAxisType::Z;

protected:
    void AppendTweens(engine::Sequence& sequence, engine::ui::RectTransform& element) override;
};

class RectTransformSingleScaleSequence final : public RectTransformTimedSequence {
public:
    void Setup(RectTransformSequenceAnimator& animator) override;
    float StepLength() const override { return 2.0f * _duration + _nextAnimationDelay; }

    engine::Vector3 _sourceScale = engine::Vector3::One();
    engine::Vector2 _animationScale{1.04f, 1.04f};

protected:
    void AppendTweens(engine::Sequence& sequence, engine::ui::RectTransform& element) override;
};

class RectTransformDoubleScaleSequence final : public RectTransformTimedSequence {
public:
    RectTransformDoubleScaleSequence() { _nextAnimationDelay = 0.8f; }
    void Setup(RectTransformSequenceAnimator& animator) override;
    float StepLength() const override {
        // The inherited _duration plays no part here. With the defaults this gives 0.4 + 0.4 +
        // 0.05 + 0.8 = 1.65 seconds.
        return 2.0f * _firstScaleDuration + 2.0f * _secondScaleDuration + 0.05f + _nextAnimationDelay;
    }

    engine::Vector3 _sourceScale = engine::Vector3::One();
    engine::Vector3 _animationFirstScale{1.04f, 1.04f, 1.04f};
    engine::Vector3 _animationSecondScale{1.08f, 1.08f, 1.08f};
    float _firstScaleDuration = 0.2f;
    float _secondScaleDuration = 0.2f;

protected:
    void AppendTweens(engine::Sequence& sequence, engine::ui::RectTransform& element) override;
};

class RectTransformPunchScaleSequence final : public RectTransformTimedSequence {
public:
    void Setup(RectTransformSequenceAnimator& animator) override;
    // Counts _duration once: 0.4 + 0.05 + 1.0 = 1.45 seconds with the defaults.
    float StepLength() const override { return _duration + 0.05f + _nextAnimationDelay; }

    engine::Vector3 _sourceScale = engine::Vector3::One();
    engine::Vector3 _animationPunchScale{0.05f, 0.05f, 0.05f};
    int _animationVibrato = 8;
    float _animationElasticity = 1.0f;

protected:
    void AppendTweens(engine::Sequence& sequence, engine::ui::RectTransform& element) override;
};

class RectTransformSizeDeltaSequence final : public RectTransformTimedSequence {
public:
    void Setup(RectTransformSequenceAnimator& animator) override;
    float StepLength() const override { return 2.0f * _duration + _nextAnimationDelay; }

    engine::Vector2 _sourceSizeDelta;
    engine::Vector2 _animationSizeDelta;

protected:
    void AppendTweens(engine::Sequence& sequence, engine::ui::RectTransform& element) override;
};
