/*
 * Steps single tweens through frames of 1/8 s and checks the value, the state and the order of
 * callbacks at exact times. The Linear helper tweens the fixture's value, so the time played maps
 * straight to a number. Finished tweens are killed on their own, which lets one test run several
 * in turn.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, ReachesTheEndAtItsDurationThenIsKilled) {
    Tween t = Linear(10.0f, 1.0f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(t.IsPlaying());
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, DefaultAndCustomEases) {
    Tween::To(Get(), Set(), 10.0f, 1.0f);  // OutQuad unless changed
    Play(0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10; the cubic below gives 0.125,
    // so 1.25.
    EXPECT_FLOAT_EQ(value, 7.5f);

    float other = 0.0f;
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    Play(0.5f);
    EXPECT_FLOAT_EQ(other, 1.25f);
}

TEST_F(TweenTiming, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
    Linear(10.0f, 1.0f).SetDelay(0.5f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 6.0f;  // changed during the delay: the tween starts from here
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Half of the run from 6 to 10 gives 8; a start value read at creation would give 5.
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    float valueAt1_25;
    float endValue;
};

TEST_F(TweenTiming, TwoLoopsOfEachType) {
    // At 1.25 s each tween is a quarter into its second loop: restart is at 0 + 2.5, yoyo at 10 -
    // 2.5, incremental at 10 + 2.5. Each ends at 2 s, so the next case starts with no tween left.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 2.5f, 10.0f},
        {"yoyo", LoopType::Yoyo, 7.5f, 0.0f},
        {"incremental", LoopType::Incremental, 12.5f, 20.0f},
    };
    for (const LoopCase& c : cases) {
        value = 0.0f;
        events.clear();
        Linear(10.0f, 1.0f).SetLoops(2, c.type).OnStepComplete(Record("step")).OnComplete(Record("complete"));
        Play(1.25f);
        EXPECT_FLOAT_EQ(value, c.valueAt1_25) << c.name;
        EXPECT_EQ(events, std::vector<std::string>{"step"}) << c.name;
        Play(0.75f);
        EXPECT_FLOAT_EQ(value, c.endValue) << c.name;
        EXPECT_EQ(events, (std::vector<std::string>{"step", "step", "complete"})) << c.name;
    }
}

TEST_F(TweenTiming, EndlessYoyoKeepsGoing) {
    Tween t = Linear(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Play(5.25f);  // the sixth loop runs backwards
    EXPECT_TRUE(t.IsPlaying());
    // Five loops are done and the sixth is a quarter of the way from 10 down to 0.
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_EQ(t.CompletedLoops(), 5);
}

TEST_F(TweenTiming, CallbacksOfTheLastFrameComeInOrder) {
    Linear(1.0f, 0.25f)
        .OnUpdate(Record("update"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    // Two frames: the first only updates, the last updates before it reports the step, the
    // completion and the kill.
    Play(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTiming, ZeroDurationEndsOnItsFirstFrame) {
    // Endless loops of zero length would never use up a frame's time; such a tween completes once
    // instead.
    Linear(4.0f, 0.0f).SetLoops(-1).OnComplete(Record("complete"));
    world().Step(kFrame);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(TweenTiming, RelativeEndCountsFromTheStart) {
    value = 3.0f;
    Linear(2.0f, 1.0f).SetRelative();
    Play(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTiming, UnscaledTweensPlayWhileTheTimeScaleIsZero) {
    float unscaled = 0.0f;
    Linear(10.0f, 1.0f);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // SetUpdate(true) makes the second tween ignore the time scale, so it gains 5 while the other
    // waits.
    Time::SetTimeScale(0.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
    Time::SetTimeScale(1.0f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 7.5f);
}

}  // namespace
}  // namespace engine::test
