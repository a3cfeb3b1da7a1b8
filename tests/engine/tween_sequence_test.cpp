/*
 * Runs sequences of tweens in frames of 1/8 s and checks where each part has got to at chosen
 * moments. The tests build a sequence from linear tweens on a, b or the fixture's value, step the
 * world, then compare the numbers and the recorded events. The fixture kills every tween before
 * and after a test, so nothing carries over. A sequence has to be built before its first step,
 * because later additions are refused.
 */
#include <gtest/gtest.h>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/util/LogCapture.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

class TweenSequence : public TweenFixture {
protected:
    float a = 0.0f;
    float b = 0.0f;
    // The lambdas hold the target by reference, so it must outlive the tween; fixture members do,
    // since TearDown kills all tweens first.
    Tween To(float& target, float end, float duration) {
        return Tween::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenSequence, AppendJoinInsertAndIntervalPlaceTheirParts) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 1.0f, 1.0f))
        .Join(To(b, 2.0f, 0.5f))
        .AppendInterval(0.5f)
        .Insert(1.0f, To(value, 4.0f, 1.0f));
    // The parts end at 1.0 (a), 0.5 (b), 1.5 (interval) and 1.0 + 1.0 = 2.0 (value); the latest
    // end counts, not the sum.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1.0f);  // joined: runs with the first
    EXPECT_FLOAT_EQ(value, 0.0f);
    Play(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);  // inserted at 1 s
    Play(0.75f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, CallbacksFireInTimeOrderWhateverOrderTheyWereAdded) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 1.0f, 0.5f))
        .AppendCallback(Record("after a"))
        .AppendInterval(0.5f)
        .AppendCallback(Record("end"))
        .InsertCallback(0.25f, Record("quarter"))
        .InsertCallback(0.0f, Record("start"))
        .OnComplete(Record("complete"));
    world().Step(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    Play(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "quarter", "after a", "end", "complete"}));
}

TEST_F(TweenSequence, LaterTweensStartFromTheValueTheEarlierOnesLeft) {
    value = 1.0f;
    Sequence s = Sequence::Create();
    s.Append(To(value, 2.0f, 0.5f)).Append(To(value, 1.0f, 0.5f));
    // 0.25 s into the second tween it is halfway from 2 to 1. Had it read its start when it was
    // built, it would run from 1 to 1.
    Play(0.75f);
    EXPECT_FLOAT_EQ(value, 1.5f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenSequence, RestartLoopsReplayTweensAndCallbacks) {
    value = 1.0f;
    Sequence s = Sequence::Create();
    s.Append(To(value, 2.0f, 0.5f)).Append(To(value, 1.0f, 0.5f)).InsertCallback(0.0f, Record("begin"));
    s.SetLoops(3);
    // 1.25 s is 0.25 s into the second pass: halfway from 1 to 2 again, with "begin" fired once
    // per pass.
    Play(1.25f);
    EXPECT_FLOAT_EQ(value, 1.5f);
    EXPECT_EQ(events.size(), 2u);
    Play(1.75f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, YoyoLoopsPlayTheSequenceBackwards) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 1.0f, 0.5f)).Append(To(b, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Play(1.25f);  // a quarter of the way back
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(TweenSequence, OneEaseAppliesToTheWholeSequence) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 1.0f, 0.5f)).Append(To(b, 1.0f, 0.5f)).SetEase(Ease::InQuad);
    Play(0.5f);  // eased sequence time: 0.25 of 1 s
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(TweenSequence, ANestedTweensDelayCountsInsideTheSequence) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 1.0f, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Play(0.75f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenSequence, RefusesChangesOnceStartedAndControlOfItsTweens) {
    LogCapture log;
    Tween inner = To(a, 1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(inner);
    // Once appended, inner is under the sequence's control: killing it directly only logs a
    // warning, and it ends with s.Kill() below.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(log.Contains(LogType::Warning, "inside a sequence"));
    world().Step(kFrame);
    s.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "after the sequence started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, CompletingFiresTheRemainingCallbacks) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 1.0f, 1.0f)).AppendCallback(Record("end")).AppendInterval(1.0f);
    world().Step(kFrame);
    // Kill(true) jumps to the end first, so a gets its final value and "end", due at 1 s, still
    // fires.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

}  // namespace
}  // namespace engine::test
