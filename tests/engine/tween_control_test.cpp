/*
 * Drives running tweens through their handles and by target, and checks the animated value, the
 * recorded callbacks and the number still active after set amounts of played time. Most tests
 * animate the fixture's shared value with linear easing, so the expected numbers are plain
 * fractions of the end value. The rest cover lifetime: destroyed targets, handles to slots that
 * have been reused, a replaced world, and callbacks that kill or create tweens while tweens are
 * being run.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/util/LogCapture.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

// A minimal component with one float to animate; it lists no fields for reflection.
class Glow : public Component {
    HOPLIN_COMPONENT(Glow)
public:
    float intensity = 0.0f;
    template <class V>
    void Fields(V&) {}
};

using TweenControl = TweenFixture;

TEST_F(TweenControl, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    Tween keep = Linear(10.0f, 1.0f).OnComplete(Record("complete a")).OnKill(Record("kill a"));
    Play(0.5f);
    keep.Kill();
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(events, std::vector<std::string>{"kill a"});
    // Playing past the original end shows that the killed tween neither moves the value nor fires
    // its completion callback.
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    events.clear();
    // Killed with completion before any time is played: the value still jumps to the end, and
    // completion is reported ahead of the kill.
    Linear(20.0f, 1.0f).OnComplete(Record("complete b")).OnKill(Record("kill b")).Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete b", "kill b"}));
}

TEST_F(TweenControl, KillByTargetWithAndWithoutCompletion) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    DOMove(a->transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    DOScale(a->transform(), 2.0f, 1.0f);
    DOMove(b->transform(), {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(&a->transform()));
    // Move and scale both have the transform as target, so one call ends two tweens and leaves x
    // at half of 4.
    EXPECT_EQ(Tweens::Kill(&a->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a->transform()));
    EXPECT_FLOAT_EQ(a->transform().Position().x, 2.0f);
    EXPECT_EQ(Tweens::Kill(&b->transform(), true), 1);
    EXPECT_FLOAT_EQ(b->transform().Position().x, 8.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenControl, AComponentTargetMatchesThroughItsBaseClass) {
    Glow* glow = GameObject::Create("g")->AddComponent<Glow>();
    Tween::To([glow] { return glow->intensity; }, [glow](float v) { glow->intensity = v; }, 1.0f, 1.0f)
        .SetTarget(glow);
    // The lookup is given a base-class pointer, while the target was set through the derived one.
    const Component* asBase = glow;
    EXPECT_TRUE(Tweens::IsTweening(asBase));
    EXPECT_EQ(Tweens::Kill(asBase), 1);
}

TEST_F(TweenControl, PausePlayAndRestart) {
    Tween t = Linear(10.0f, 1.0f).SetDelay(0.25f);
    Play(0.5f);
    t.Pause();
    Play(0.5f);
    // Of the 0.5 seconds played, 0.25 went to the delay, leaving a quarter of 10; the paused half
    // second adds nothing.
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Play();
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);  // the delay again
}

TEST_F(TweenControl, WithoutAutoKillACompletedTweenWaitsForARestart) {
    Tween t = Linear(10.0f, 0.5f).SetAutoKill(false);
    Play(1.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // With auto-kill off the tween stays active after finishing, so it has to be ended by hand.
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, ChangeEndValueRetargetsARunningTween) {
    Tween t = Linear(10.0f, 1.0f);
    Play(0.5f);
    t.ChangeEndValue(20.0f);
    Play(0.25f);
    // At 0.75 seconds the value is 0.75 * 20 = 15, measured from the old start of 0.
    EXPECT_FLOAT_EQ(value, 15.0f);  // same start and clock, new end
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_FALSE(t.IsActive());

    value = 0.0f;
    Tween snapped = Linear(10.0f, 1.0f);
    Play(0.5f);
    snapped.ChangeEndValue(-5.0f, true);  // from 5 towards -5, a whole second again
    Play(0.5f);
    // Halfway from 5 to -5 is 0; the end comes after a full second counted from the change.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, -5.0f);
}

TEST_F(TweenControl, ADestroyedTargetStopsItsTweensSilently) {
    LogCapture log;
    GameObject* piece = GameObject::Create("piece");
    DOMove(piece->transform(), {5, 5, 0}, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
    Play(0.25f);
    world().Destroy(piece);
    Play(1.0f);
    // Destroying the target is not an ordinary kill: neither callback runs.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0u);
}

TEST_F(TweenControl, StaleHandlesNeverReachTheTweenThatReusedTheSlot) {
    LogCapture log;
    Tween old = Linear(1.0f, 1.0f);
    old.Kill();
    world().Step(kFrame);  // killed slots return to the pool after a frame's tweens
    float other = 0.0f;
    Tween fresh = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    // Without the same slot index the checks below would prove nothing, as the old handle could
    // not be mistaken for the new tween.
    EXPECT_EQ(fresh.Id().index, old.Id().index);
    old.Kill();
    old.SetLoops(3);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(fresh.CompletedLoops(), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no longer alive"));
}

TEST_F(TweenControl, KeepsTickingWhenTheWorldIsReplaced) {
    RestartWorld();
    // Started after the restart, so it moves only if the new world runs the tweens as well.
    Linear(10.0f, 1.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenControl, CallbacksMayKillAndCreateTweens) {
    // Declared ahead of the callback that captures it by reference, and assigned before any time
    // is played, so the callback finds a live tween.
    Tween second;
    Linear(1.0f, 0.25f).OnComplete([&] {
        second.Kill();
        Linear(5.0f, 0.25f);
    });
    float other = 0.0f;
    second = Tween::To([&] { return other; }, [&](float v) { other = v; }, 9.0f, 1.0f);
    // The first tween ends here; its callback kills the second and starts another on the same
    // value, which reaches 5 after a further 0.25 seconds.
    Play(0.25f);
    EXPECT_FALSE(second.IsActive());
    Play(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

}  // namespace
}  // namespace engine::test
