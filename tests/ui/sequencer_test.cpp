// Tween step sequencers: step lengths, order and looping, restarts, the paused clock, and the
// world sequencer's run-time steps.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "entities/data/EntityBehaviourData.h"
#include "support/WorldFixture.h"
#include "ui/RectTransformSequenceAnimator.h"
#include "ui/TransformSequenceAnimator.h"

namespace {

using Kinds = RectTransformSequenceAnimator::AnimatorTypes;
// The animators take their flags as a plain int, so the enum value is converted once here. An
// animator given 0 has neither option.
constexpr int kRepeat = static_cast<int>(AnimationFlags::RepeatAnimation);
constexpr int kWhilePaused = static_cast<int>(AnimationFlags::AnimateWhilePaused);

// Both helpers return a reference to a component on a new object that the world holds. Cases that
// call RestartWorld therefore take a new animator on each pass instead of keeping the old one.
class Sequencers : public engine::test::WorldFixture {
protected:
    RectTransformSequenceAnimator& Element(int flags) {
        engine::GameObject* object = engine::GameObject::Create("Element");
        object->AddComponent<engine::ui::RectTransform>();
        auto* animator = object->AddComponent<RectTransformSequenceAnimator>();
        animator->SetConfigurationFlags(flags);
        return *animator;
    }
    TransformSequenceAnimator& WorldObject(int flags) {
        auto* animator = engine::GameObject::Create("Thing")->AddComponent<TransformSequenceAnimator>();
        animator->SetConfigurationFlags(flags);
        return *animator;
    }
    // Seconds of game time until the animator's step index changes from its current one.
    template <class Animator>
    float SecondsToNextStep(const Animator& animator, float limit = 10.0f) {
        // The index is read on entry, so back-to-back calls measure back-to-back steps as long as
        // no frame runs between them. The result is a whole number of 0.01 s frames, which is why
        // callers allow 0.02 s either way.
        const int index = animator.AnimatorIndex();
        float seconds = 0.0f;
        // The limit ends the wait if the index stays put, and the Animating check ends it when the
        // sequence finishes. An animator that is not running gives 0.
        while (seconds < limit && animator.AnimatorIndex() == index && animator.Animating()) {
            StepFrames(1, 0.01f);
            seconds += 0.01f;
        }
        return seconds;
    }
};

TEST_F(Sequencers, EachStepKindWaitsItsComputedLengthBeforeTheNext) {
    struct Case {
        const char* name;
        Kinds kind;
        float expected;
    };
    // Each expected time is the step's own length plus the delay of the punch after it, because
    // the index moves on only when that whole wait is over. The punch row gives 0.4 + 0.05 + 1.0 =
    // 1.45 s and the double scale 0.8 + 0.05 + 0.8 = 1.65 s.
    const Case cases[] = {
        {"punch: duration, margin, next delay", Kinds::Scale_Punch, 0.4f + 0.05f + 1.0f},
        {"double scale: four halves, margin, next delay", Kinds::Scale_Double, 0.8f + 0.05f + 0.8f},
        {"single scale: out, back, next delay", Kinds::Scale_Single, 0.8f + 1.0f},
        {"pulse rotation", Kinds::Rotation_Pulse, 0.8f + 1.0f},
        {"full rotation", Kinds::Rotation_Full, 4.0f},
        {"size", Kinds::Size_Delta, 0.8f + 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransformSequenceAnimator& animator = Element(kRepeat);
        animator.AddAnimatorToSequence(c.kind);
        // A second step is needed for the index to change at all. Being a punch in every row, it
        // also gives the second measurement the same 1.45 s.
        animator.AddAnimatorToSequence(Kinds::Scale_Punch);
        animator.StartAnimation();
        EXPECT_NEAR(SecondsToNextStep(animator), c.expected, 0.02f);
        // The loop: the second step's length, then the first again.
        EXPECT_NEAR(SecondsToNextStep(animator), 1.45f, 0.02f);
        // Index 0 after two changes shows the wrap from the last step to the first, which needs
        // the repeat flag.
        EXPECT_EQ(animator.AnimatorIndex(), 0);
        RestartWorld();
    }
}

TEST_F(Sequencers, AnAnchoredStepWaitsForAllItsWaypointsDelaysAndMoves) {
    RectTransformSequenceAnimator& animator = Element(0);
    auto step = std::make_unique<RectTransformAnchoredPositionSequence>();
    // The waypoints run one after another, so the step lasts 0.5 + 1.0 + 0.2 + 2.0 = 3.7 s.
    // Leaving out either delay would miss the 0.02 s tolerance by far.
    step->_anchoredPositionData = {AnchoredPositionData{.DelayUntilStart = 0.5f, .Duration = 1.0f},
                                   AnchoredPositionData{.DelayUntilStart = 0.2f, .Duration = 2.0f}};
    // The animator takes ownership of the step, so its data has to be filled in before this call;
    // the local pointer is null afterwards.
    animator.AddStep(std::move(step));
    animator.AddAnimatorToSequence(Kinds::Scale_Punch);
    animator.StartAnimation();
    EXPECT_NEAR(SecondsToNextStep(animator), 3.7f, 0.02f);
}

TEST_F(Sequencers, WithoutRepeatTheLastStepEndsTheAnimationAndAStartBeginsAgainAtTheFirst) {
    RectTransformSequenceAnimator& element = Element(0);
    TransformSequenceAnimator& thing = WorldObject(0);
    for (int i = 0; i < 2; ++i) {
        element.AddAnimatorToSequence(Kinds::Scale_Punch);
        thing.AddAnimatorToSequence(TransformSequenceAnimator::AnimatorTypes::Scale_Punch);
    }
    element.StartAnimation();
    thing.StartAnimation();
    // 1.6 s lies past the first punch step of 1.45 s and well inside the second, so both animators
    // stand at index 1 when they are started again.
    StepSeconds(1.6f);
    ASSERT_EQ(element.AnimatorIndex(), 1);
    ASSERT_EQ(thing.AnimatorIndex(), 1);
    element.StartAnimation();  // restarts a running interface animator
    thing.StartAnimation();    // leaves a running world one alone
    EXPECT_EQ(element.AnimatorIndex(), 0);
    EXPECT_EQ(thing.AnimatorIndex(), 1);
    // The restarted element needs the most time: two punch steps of 1.45 s make 2.9 s, so 3.2 s is
    // enough for it to finish. The world animator, which kept running, ends earlier.
    StepSeconds(3.2f);
    EXPECT_FALSE(element.Animating());
    EXPECT_FALSE(thing.Animating());
    // Once its sequence has ended, the world animator does accept a start, and it begins at the
    // first step.
    thing.StartAnimation();
    EXPECT_TRUE(thing.Animating());
    EXPECT_EQ(thing.AnimatorIndex(), 0);
}

TEST_F(Sequencers, OnlyAnAnimatorThatAnimatesWhilePausedRunsAtTimeScaleZero) {
    // The run with no flags is the control: it has to stay at index 0 over the same stretch of
    // time.
    for (const int flags : {kWhilePaused, 0}) {
        SCOPED_TRACE(flags);
        RectTransformSequenceAnimator& animator = Element(flags);
        animator.AddAnimatorToSequence(Kinds::Scale_Punch);
        animator.AddAnimatorToSequence(Kinds::Scale_Punch);
        engine::Time::SetTimeScale(0.0f);
        animator.StartAnimation();
        // 2 s is more than one step of 1.45 s and less than two, so an animator that ignores the
        // time scale is found at index 1, still before its end.
        StepSeconds(2.0f);
        EXPECT_EQ(animator.AnimatorIndex(), flags == kWhilePaused ? 1 : 0);
        // The time scale is global state, so it is put back before the next pass and before later
        // tests run.
        engine::Time::SetTimeScale(1.0f);
        RestartWorld();
    }
}

TEST_F(Sequencers, AFullTurnGoesToMinusThreeSixtyForwardsAndPlusThreeSixtyBackwards) {
    RectTransformFullRotationSequence turn;
    // An untouched step turns forwards about z, so the full turn lands in the third component.
    EXPECT_EQ(turn.FullTurnAngles(), (engine::Vector3{0.0f, 0.0f, -360.0f}));
    turn._rotateDirectionType = RectTransformFullRotationSequence::RotateDirectionType::Backwards;
    turn._rotateAxisType = RectTransformFullRotationSequence::RotateAxisType::X;
    EXPECT_EQ(turn.FullTurnAngles(), (engine::Vector3{360.0f, 0.0f, 0.0f}));
}

TEST_F(Sequencers, IdleSettingsChangeAScaleStepOnlyForAScaleIdleAndAlwaysChangeAPunch) {
    EntityBehaviourData settings;
    // With a punch idle the scale step has to ignore ScaleDuration 3.0 and keep its default of 0.4
    // s.
    settings.IdleAction = EntityBehaviourData::IdleActionType::Punch;
    settings.ScaleDuration = 3.0f;
    settings.PunchDuration = 2.0f;
    TransformSingleScaleSequence scale;
    scale.ChangeSettings(settings);
    EXPECT_FLOAT_EQ(scale._duration, 0.4f);
    settings.IdleAction = EntityBehaviourData::IdleActionType::Scale;
    scale.ChangeSettings(settings);
    EXPECT_FLOAT_EQ(scale._duration, 3.0f);
    TransformPunchScaleSequence punch;
    // The settings still name Scale as the idle action here, yet the punch step takes its 2.0 s.
    // That is the difference from the scale step above.
    punch.ChangeSettings(settings);
    EXPECT_FLOAT_EQ(punch._duration, 2.0f);
}

TEST_F(Sequencers, AWorldSequencerPlaysItsStepsAgainAfterItsObjectWasPutAwayAndTakenOut) {
    TransformSequenceAnimator& thing = WorldObject(kRepeat);
    thing.AddAnimatorToSequence(TransformSequenceAnimator::AnimatorTypes::Scale_Punch);
    thing.AddAnimatorToSequence(TransformSequenceAnimator::AnimatorTypes::Scale_Punch);
    thing.StartAnimation();
    StepFrames(2);
    thing.gameObject().SetActive(false);  // back to the pool: its routines stop
    StepFrames(2);
    thing.gameObject().SetActive(true);
    // Nothing calls StartAnimation after the object becomes active again, so the animator has to
    // resume by itself.
    EXPECT_TRUE(thing.Animating());
    EXPECT_EQ(thing.AnimatorIndex(), 0);
    // A full 1.45 s shows that the frames played before the object was put away do not shorten the
    // first step.
    EXPECT_NEAR(SecondsToNextStep(thing), 1.45f, 0.02f);
}

TEST_F(Sequencers, AnUnknownStepKindAddsNothing) {
    TransformSequenceAnimator& thing = WorldObject(0);
    EXPECT_FALSE(thing.AddAnimatorToSequence(static_cast<TransformSequenceAnimator::AnimatorTypes>(7)));
    // The sequence is still null, so the refused kind did not even cause an empty one to be
    // created.
    EXPECT_EQ(thing.AnimatorSequence(), nullptr);
}

}  // namespace
