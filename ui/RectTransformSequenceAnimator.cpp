/*
 * Plays tween steps on one interface element. The animator records the rest pose in Awake and
 * restores it on reset, while player_ owns the steps and tracks the current one. A step's
 * Animation coroutine builds a tween sequence, waits for as long as that should take and then
 * calls Next. Waiting and tweening run side by side, so the computed length has to match the
 * appended tweens.
 */
#include "ui/RectTransformSequenceAnimator.h"

#include <cmath>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

HOPLIN_REGISTER_COMPONENT(RectTransformSequenceAnimator);

namespace {

// Euler angles made positive, each in [0, 360).
engine::Vector3 PositiveEuler(engine::Vector3 euler) {
    const auto wrap = [](float a) {
        // fmod keeps the sign of its input: 450 gives 90 at once, while -90 stays -90 and becomes
        // 270 on the next line.
        const float r = std::fmod(a, 360.0f);
        return r < 0.0f ? r + 360.0f : r;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

// The lambdas hold the element by reference, so it must outlive the tween. SetTarget ties the
// tween to the element, so that it can be found by it.
engine::Tween SizeTo(engine::ui::RectTransform& element, engine::Vector2 size, float duration) {
    return engine::Tween::To([&element] { return element.SizeDelta(); },
                             [&element](engine::Vector2 v) { element.SetSizeDelta(v); }, size, duration)
        .SetTarget(&element);
}

engine::Tween AnchoredPositionTo(engine::ui::RectTransform& element, engine::Vector2 position,
                                 float duration) {
    return engine::Tween::To([&element] { return element.AnchoredPosition(); },
                             [&element](engine::Vector2 v) { element.SetAnchoredPosition(v); }, position,
                             duration)
        .SetTarget(&element);
}

}  // namespace

void RectTransformSequenceAnimator::Awake() {
    rectTransform_ = GetComponent<engine::ui::RectTransform>();
    // Without a RectTransform the recorded position is zero, and ResetAnimation then skips the
    // position. Scale and rotation come from the plain transform and work regardless.
    const engine::Vector2 anchored = rectTransform_ ? rectTransform_->AnchoredPosition() : engine::Vector2{};
    _sourcePosition = {anchored.x, anchored.y, 0.0f};
    _sourceRotation = PositiveEuler(transform().LocalEulerAngles());
    _sourceScale = transform().LocalScale();
}

void RectTransformSequenceAnimator::Start() {
    // OnEnable also starts the animation under this flag. Since a start while running begins again
    // at the first step, the second call only restarts it.
    if (HasFlag(AnimationFlags::AnimateOnStart)) {
        StartAnimation();
    }
}

// Depends on Awake having recorded the pose, because the reset writes those values to the element.
void RectTransformSequenceAnimator::OnEnable() {
    ResetAnimation();
    if (HasFlag(AnimationFlags::AnimateOnStart)) {
        StartAnimation();
    }
}

void RectTransformSequenceAnimator::StartAnimation() {
    player_.Start(*this);
}

void RectTransformSequenceAnimator::StopAnimation() {
    player_.Stop(*this);
}

void RectTransformSequenceAnimator::ResetAnimation() {
    // Stopping comes before the pose is written, so that a running step does not move the element
    // away from it again.
    if (player_.Animating()) {
        StopAnimation();
    }
    player_.ResetIndex();
    // The position, scale and rotation are put back here. Size is not among them; the size step
    // returns to its recorded size with its own second tween.
    if (rectTransform_) {
        rectTransform_->SetAnchoredPosition({_sourcePosition.x, _sourcePosition.y});
    }
    transform().SetLocalScale(_sourceScale);
    transform().SetLocalEulerAngles(_sourceRotation);
}

// The repeat flag is read at each advance, so a change through SetConfigurationFlags counts from
// the next step on.
void RectTransformSequenceAnimator::NextAnimation() {
    player_.Next(*this, HasFlag(AnimationFlags::RepeatAnimation));
}

// Each kind is appended with its default settings; StepAt gives access to it afterwards. The
// switch has no default label, so an unlisted value falls through to the error.
bool RectTransformSequenceAnimator::AddAnimatorToSequence(AnimatorTypes type) {
    switch (type) {
        case AnimatorTypes::Position_Anchored:
            AddStep(std::make_unique<RectTransformAnchoredPositionSequence>());
            return true;
        case AnimatorTypes::Rotation_Pulse:
            AddStep(std::make_unique<RectTransformPulseRotationSequence>());
            return true;
        case AnimatorTypes::Rotation_Full:
            AddStep(std::make_unique<RectTransformFullRotationSequence>());
            return true;
        case AnimatorTypes::Scale_Single:
            AddStep(std::make_unique<RectTransformSingleScaleSequence>());
            return true;
        case AnimatorTypes::Scale_Double:
            AddStep(std::make_unique<RectTransformDoubleScaleSequence>());
            return true;
        case AnimatorTypes::Scale_Punch:
            AddStep(std::make_unique<RectTransformPunchScaleSequence>());
            return true;
        case AnimatorTypes::Size_Delta:
            AddStep(std::make_unique<RectTransformSizeDeltaSequence>());
            return true;
    }
    // Reached for a number cast to the enum, such as 7, which matches no case.
    Debug::LogError("RectTransformSequenceAnimator has no step kind " +
                    std::to_string(static_cast<int>(type)));
    return false;
}

// Ownership passes to the player, and the caller's pointer is empty afterwards.
void RectTransformSequenceAnimator::AddStep(std::unique_ptr<RectTransformSequence> step) {
    player_.Add(std::move(step));
}

// ---------------------------------------------------------------- steps

engine::Routine RectTransformAnchoredPositionSequence::Animation() {
    engine::ui::RectTransform* element = _sequenceAnimator->Element();
    engine::Sequence& sequence = FreshSequence();
    float length = 0.0f;
    for (const AnchoredPositionData& waypoint : _anchoredPositionData) {
        sequence.AppendInterval(waypoint.DelayUntilStart);
        if (waypoint.ChangeImageOnStart) {
            // The callback fires later, when the delay has passed, so it carries its own copies.
            // The image is held as a Ref and looked up only then, since it may be gone by that
            // time.
            engine::Ref<engine::ui::Image> image = waypoint.Image;
            const std::string sprite = waypoint.SpriteOnStart;
            const engine::Color colour = waypoint.ColorOnStart;
            sequence.AppendCallback([image, sprite, colour] {
                if (engine::ui::Image* target = image.Get()) {
                    target->SetSprite(sprite);
                    target->SetColor(colour);
                }
            });
        }
        // The marker's position is read while the sequence is being built; moving the marker later
        // does not change the target of this run.
        const engine::ui::RectTransform* marker = waypoint.Position.Get();
        if (element != nullptr && marker != nullptr) {
            sequence.Append(AnchoredPositionTo(*element, marker->AnchoredPosition(), waypoint.Duration)
                                .SetEase(waypoint.EaseType));
        } else {
            // With no element or marker, an equally long pause takes the tween's place, so the
            // later waypoints keep their times.
            sequence.AppendInterval(waypoint.Duration);
        }
        // Waypoints with delay 0.5 and duration 1, then delay 0.25 and duration 0.75, add up to a
        // wait of 2.5 s.
        length += waypoint.DelayUntilStart + waypoint.Duration;
    }
    co_await Wait(length);
    Next();
}

engine::Routine RectTransformTimedSequence::Animation() {
    // The element is fetched after the delay, so the null check reflects its state at the moment
    // the tweens are built.
    co_await Wait(_startDelay);
    if (engine::ui::RectTransform* element = _sequenceAnimator->Element()) {
        AppendTweens(FreshSequence(), *element);
    }
    // Waited out even without an element, which keeps the timing of the following steps.
    // StepLength has to cover everything AppendTweens adds, or Next is called while tweens are
    // still running.
    co_await Wait(StepLength());
    Next();
}

// The rotation found here is the one each pulse returns to, so Setup has to run while the element
// is at rest.
void RectTransformPulseRotationSequence::Setup(RectTransformSequenceAnimator& animator) {
    RectTransformTimedSequence::Setup(animator);
    _sourceRotation = PositiveEuler(animator.transform().LocalEulerAngles());
}

void RectTransformPulseRotationSequence::AppendTweens(engine::Sequence& sequence,
                                                      engine::ui::RectTransform& element) {
    engine::Transform& t = element.transform();
    // Out and back take _duration each: 0.2 s makes a pulse of 0.4 s.
    sequence.Append(engine::DOLocalRotate(t, _animationRotation, _duration).SetEase(_ease))
        .Append(engine::DOLocalRotate(t, _sourceRotation, _duration).SetEase(_ease));
}

void RectTransformFullRotationSequence::Setup(RectTransformSequenceAnimator& animator) {
    RectTransformTimedSequence::Setup(animator);
    _sourceRotation = PositiveEuler(animator.transform().LocalEulerAngles());
}

engine::Vector3 RectTransformFullRotationSequence::FullTurnAngles() const {
    const float angle = _rotateDirectionType == RotateDirectionType::Forwards ? -360.0f : 360.0f;
    // Z leaves the switch for the shared return, so a value outside the three axes also turns
    // about Z.
    switch (_rotateAxisType) {
        case RotateAxisType::X:
            return {angle, 0.0f, 0.0f};
        case RotateAxisType::Y:
            return {0.0f, angle, 0.0f};
        case RotateAxisType::Z:
            break;
    }
    return {0.0f, 0.0f, angle};
}

void RectTransformFullRotationSequence::AppendTweens(engine::Sequence& sequence,
                                                     engine::ui::RectTransform& element) {
    // FastBeyond360 lets the angle run through the whole turn; as orientations 0 and 360 are the
    // same, and a shortest-path rotation would not move.
    sequence.Append(engine::DOLocalRotate(element.transform(), FullTurnAngles(), _duration,
                                          engine::RotateMode::FastBeyond360)
                        .SetEase(_ease));
}

void RectTransformSingleScaleSequence::Setup(RectTransformSequenceAnimator& animator) {
    RectTransformTimedSequence::Setup(animator);
    _sourceScale = animator.transform().LocalScale();
}

void RectTransformSingleScaleSequence::AppendTweens(engine::Sequence& sequence,
                                                    engine::ui::RectTransform& element) {
    engine::Transform& t = element.transform();
    // Depth keeps its recorded scale: with _animationScale (1.2, 1.2) and a source of (1, 1, 1)
    // the element goes to (1.2, 1.2, 1) and back, taking twice _duration.
    sequence
        .Append(engine::DOScale(t, {_animationScale.x, _animationScale.y, _sourceScale.z}, _duration)
                    .SetEase(_ease))
        .Append(engine::DOScale(t, _sourceScale, _duration).SetEase(_ease));
}

void RectTransformDoubleScaleSequence::Setup(RectTransformSequenceAnimator& animator) {
    RectTransformTimedSequence::Setup(animator);
    _sourceScale = animator.transform().LocalScale();
}

// The ease shapes the whole sequence, not each tween.
void RectTransformDoubleScaleSequence::AppendTweens(engine::Sequence& sequence,
                                                    engine::ui::RectTransform& element) {
    engine::Transform& t = element.transform();
    // Two pulses, each returning to the recorded scale. First and second durations of 0.1 and 0.2
    // s give 0.6 s in all.
    sequence.Append(engine::DOScale(t, _animationFirstScale, _firstScaleDuration))
        .Append(engine::DOScale(t, _sourceScale, _firstScaleDuration))
        .Append(engine::DOScale(t, _animationSecondScale, _secondScaleDuration))
        .Append(engine::DOScale(t, _sourceScale, _secondScaleDuration));
    sequence.SetEase(_ease);
}

void RectTransformPunchScaleSequence::Setup(RectTransformSequenceAnimator& animator) {
    RectTransformTimedSequence::Setup(animator);
    _sourceScale = animator.transform().LocalScale();
}

void RectTransformPunchScaleSequence::AppendTweens(engine::Sequence& sequence,
                                                   engine::ui::RectTransform& element) {
    // No return tween is needed, because a punch swings around the starting scale and settles on
    // it.
    sequence.Append(engine::DOPunchScale(element.transform(), _animationPunchScale, _duration,
                                         _animationVibrato, _animationElasticity)
                        .SetEase(_ease));
}

void RectTransformSizeDeltaSequence::Setup(RectTransformSequenceAnimator& animator) {
    RectTransformTimedSequence::Setup(animator);
    // Element is null until the animator's Awake has found it, and a step set up before that
    // records a zero size to return to.
    _sourceSizeDelta = animator.Element() != nullptr ? animator.Element()->SizeDelta() : engine::Vector2{};
}

void RectTransformSizeDeltaSequence::AppendTweens(engine::Sequence& sequence,
                                                  engine::ui::RectTransform& element) {
    // Grows or shrinks to the target and then returns to the size recorded in Setup, _duration
    // each way.
    sequence.Append(SizeTo(element, _animationSizeDelta, _duration).SetEase(_ease))
        .Append(SizeTo(element, _sourceSizeDelta, _duration).SetEase(_ease));
}
