// Tasks and main-thread timers: the plumbing every stand-in answers through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/MainThreadQueue.h"
#include "platform/Event.h"
#include "platform/MainThreadTimers.h"
#include "platform/Task.h"
#include "support/WorldFixture.h"

namespace {

class TaskWaiter : public engine::Component {
    HOPLIN_COMPONENT(TaskWaiter)
public:
    std::int64_t resumedInFrame = -1;
    // The task is passed by value, yet its copies share one state: the routine waits on its copy
    // and resumes when the test completes the original.
    engine::Routine Wait(platform::Task<int> task) {
        co_await task;
        resumedInFrame = engine::Time::FrameCount();
    }
};
HOPLIN_REGISTER_COMPONENT(TaskWaiter);

using TaskAndTimers = engine::test::WorldFixture;

TEST_F(TaskAndTimers, ARoutineSeesATimerCompletionInTheSameFrame) {
    platform::MainThreadTimers timers;
    platform::Task<int> task;
    std::int64_t completedInFrame = -1;
    // The callback keeps references to the test's locals, so the task and the frame number are
    // declared before the steps that run it and live until the end of the test.
    timers.After(0.1, [&] {
        completedInFrame = engine::Time::FrameCount();
        task.Succeed(7);
    });
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<TaskWaiter>();
    StepFrames(1);
    waiter->StartRoutine(waiter->Wait(task));
    StepSeconds(0.3f);
    // Checked first because both frame numbers start at -1: if the timer never ran, the comparison
    // below would hold without proving anything.
    ASSERT_GE(completedInFrame, 1);
    EXPECT_EQ(waiter->resumedInFrame, completedInFrame);
    EXPECT_EQ(task.Value(), 7);
}

TEST_F(TaskAndTimers, TimersRunByDueTimeThenInOrderAddedAndNeverInTheCurrentDrain) {
    platform::MainThreadTimers timers;
    std::vector<std::string> ran;
    timers.After(0.2, [&] { ran.push_back("late"); });
    // This callback adds another timer with no delay. It is due at once but has to wait for the
    // next drain: otherwise a timer that keeps adding itself would never let the drain end.
    timers.After(0.0, [&] {
        ran.push_back("first");
        timers.After(0.0, [&] { ran.push_back("added while running"); });
    });
    timers.After(0.0, [&] { ran.push_back("second"); });
    // One drain without stepping time: the two timers with no delay run in the order they were
    // added, and the one at 0.2 s is not due yet.
    engine::MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    StepSeconds(0.5f);
    // The timer added during the drain was added last but is due before the one at 0.2 s, so due
    // time comes before order of adding.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added while running", "late"}));
    EXPECT_EQ(timers.Pending(), 0u);
}

TEST_F(TaskAndTimers, WorkOfADestroyedOwnerIsDropped) {
    bool ran = false;
    {
        // The timers go out of scope before a frame is stepped, so their callback is still waiting
        // when its owner is gone.
        platform::MainThreadTimers timers;
        timers.After(0.0, [&] { ran = true; });
    }
    auto timers = std::make_unique<platform::MainThreadTimers>();
    bool secondRan = false;
    // The first callback destroys the timers that are running it. The drain must therefore not
    // touch them after the call, and the second callback, due in the same drain, has to be
    // dropped.
    timers->After(0.0, [&] { timers.reset(); });
    timers->After(0.0, [&] { secondRan = true; });
    StepFrames(2);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(secondRan) << "work after the owner went inside the same drain must not run";
}

TEST_F(TaskAndTimers, TaskCompletesOnceAndRunsContinuationsAddedBeforeAndAfter) {
    platform::Task<int> task;
    std::vector<int> seen;
    task.Then([&](const platform::Task<int>& t) { seen.push_back(t.Value()); });
    task.Succeed(1);
    // The first completion decides. A second success and a failure after it are ignored, so a late
    // answer cannot change a result already handed out.
    task.Succeed(2);
    task.Fail(platform::ServiceError::Other("late"));
    // Added to a finished task, a continuation runs at once: 1 * 10 gives 10, already in the list
    // by the next line without a frame stepped.
    task.Then([&](const platform::Task<int>& t) { seen.push_back(t.Value() * 10); });
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    EXPECT_TRUE(task.Succeeded());

    // The error is built without naming a kind and still reads as Other, so callers can switch on
    // the kind of a failure.
    const auto failed = platform::FailedTask<int>(platform::ServiceError{});
    EXPECT_TRUE(failed.Failed());
    EXPECT_EQ(failed.Error().kind, platform::ServiceErrorKind::Other) << "a failure always has a kind";
}

TEST_F(TaskAndTimers, EventHandlersRemovedWhileRaisingStillSeeThatRaise) {
    platform::Event<int> event;
    std::vector<int> seen;
    // Captured by reference because the first handler needs the number of the second, which is not
    // known until that one has been added.
    int second = 0;
    event.Add([&](int v) {
        seen.push_back(v);
        event.Remove(second);
    });
    second = event.Add([&](int v) { seen.push_back(v * 10); });
    event.Raise(1);
    event.Raise(2);
    // Raise(1) gives 1 and also 10, because the handler removed halfway still sees that raise.
    // Raise(2) gives only 2, and removing the same number again has no effect.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
}

}  // namespace
