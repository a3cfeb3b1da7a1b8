// Routines: synchronous start, each kind of wait, stopping, and time scale 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

// Drives routines and delayed calls through one component whose coroutines append to a log after
// their waits, so the log shows how far a routine got. The tests start routines with StartRoutine,
// advance simulated time with StepFrames or StepSeconds, and compare the log or an order list
// shared by several hosts. Whatever is logged before the first step was written inside
// StartRoutine itself.
class Host : public engine::Component {
    HOPLIN_COMPONENT(Host)
public:
    std::vector<std::string> log;
    bool flag = false;
    int pings = 0;
    void Ping() { ++pings; }

    engine::Routine Steps() {
        log.push_back("start");
        co_await engine::NextFrame{};
        log.push_back("frame");
        co_await engine::WaitForSeconds{0.5f};
        log.push_back("seconds");
        // The predicate captures `this` and reads `flag` afresh when polled, so setting the member
        // from outside releases the wait. The host must outlive the routine.
        co_await engine::WaitUntil{[this] { return flag; }};
        log.push_back("condition");
        // The child runs at once up to its own first wait, so "condition" and "child" are logged
        // in the same frame. This routine goes on after the child has ended.
        co_await Child();
        log.push_back("after child");
    }
    engine::Routine Child() {
        log.push_back("child");
        co_await engine::NextFrame{};
        log.push_back("child end");
    }
    engine::Routine Realtime() {
        co_await engine::WaitForSecondsRealtime{0.25f};
        log.push_back("real");
    }
    engine::Routine Scaled() {
        co_await engine::WaitForSeconds{0.25f};
        log.push_back("scaled");
    }
    // Writes `tag` to `order` once a frame, `frames` times.
    engine::Routine Tick(std::vector<std::string>& order, std::string tag, int frames) {
        // The wait comes before the write, so starting the routine adds nothing and the first tag
        // appears a frame later. `order` is a reference and must outlive the routine; `tag` is a
        // copy because a caller's temporary is gone when the routine resumes.
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame{};
            order.push_back(tag);
        }
    }
    engine::Routine Outer(std::vector<std::string>& order, std::string tag) {
        co_await Tick(order, tag + ".child", 100);
        order.push_back(tag + ".after");
    }
    engine::Routine Physics() {
        co_await engine::WaitForFixedUpdate{};
        // The count is read at the moment of resuming, which tells a resume between two physics
        // steps from one after both.
        log.push_back("physics@" + std::to_string(engine::Time::PhysicsStepCount()));
    }
};
HOPLIN_REGISTER_COMPONENT(Host);
HOPLIN_METHODS(Host) {
    // This string is the key that Invoke, IsInvoking and CancelInvoke look up.
    m.Add("Ping", &Host::Ping);
}

class CoreRoutine : public engine::test::WorldFixture {
protected:
    Host* MakeHost() { return engine::GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(CoreRoutine, RunsSynchronouslyToFirstWaitThenThroughEveryWaitKind) {
    Host* h = MakeHost();
    h->StartRoutine(h->Steps());
    EXPECT_EQ(h->log, (std::vector<std::string>{"start"}));
    StepFrames(1);
    EXPECT_EQ(h->log.back(), "frame");
    StepSeconds(0.4f);
    EXPECT_EQ(h->log.back(), "frame");
    // 0.4 + 0.2 = 0.6 seconds passes the 0.5 second wait; 0.4 alone did not.
    StepSeconds(0.2f);
    EXPECT_EQ(h->log.back(), "seconds");
    // With the flag still false, passing frames must not release the condition wait.
    StepFrames(3);
    EXPECT_EQ(h->log.back(), "seconds");
    h->flag = true;
    StepFrames(1);
    EXPECT_EQ(h->log, (std::vector<std::string>{"start", "frame", "seconds", "condition", "child"}));
    StepFrames(3);
    EXPECT_EQ(h->log.back(), "after child");
}

TEST_F(CoreRoutine, StopsOnDeactivationAndByHandle) {
    Host* h = MakeHost();
    auto handle = h->StartRoutine(h->Steps());
    EXPECT_TRUE(handle.IsRunning());
    h->gameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Reactivation does not revive a stopped routine: the log stays at "start" for the next five
    // frames.
    h->gameObject().SetActive(true);
    StepFrames(5);
    EXPECT_EQ(h->log, (std::vector<std::string>{"start"}));

    auto second = h->StartRoutine(h->Steps());
    // The second "start" was already logged by StartRoutine, so stopping here only prevents
    // "frame".
    h->StopRoutine(second);
    StepFrames(2);
    EXPECT_EQ(h->log, (std::vector<std::string>{"start", "start"}));
}

// Stopping one component's routines (directly, by deactivation or by destruction) leaves the
// others running in the order they were started, whoever started them and whatever ended before.
TEST_F(CoreRoutine, StoppingOneComponentsRoutinesKeepsTheOthersInStartOrder) {
    std::vector<std::string> order;
    Host* a = MakeHost();
    Host* b = MakeHost();
    Host* c = MakeHost();
    Host* d = MakeHost();
    // Short routines that end first, so later starts on `a` reuse its list.
    for (int i = 0; i < 5; ++i)
        a->StartRoutine(a->Tick(order, "short", 1));
    StepFrames(2);
    order.clear();
    a->StartRoutine(a->Tick(order, "a1", 100));
    b->StartRoutine(b->Outer(order, "b"));
    c->StartRoutine(c->Tick(order, "c", 100));
    // Starts on `a` are interleaved with other hosts, so running the routines grouped by owner
    // would give a1, a2 first and fail the order check.
    a->StartRoutine(a->Tick(order, "a2", 100));
    d->StartRoutine(d->Tick(order, "d", 100));
    const auto cHandle = c->StartRoutine(c->Tick(order, "c2", 100));
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b.child", "c", "a2", "d", "c2"}));

    order.clear();
    b->StopAllRoutines();  // the nested routine runs under the same owner and stops too
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "c", "a2", "d", "c2"}));

    order.clear();
    engine::World::Get().Destroy(&a->gameObject());
    // Carries out the pending destruction now, so `a` is gone before the next frame is stepped.
    engine::World::Get().FlushDestructions();
    c->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"d"}));
    EXPECT_FALSE(cHandle.IsRunning());

    order.clear();
    c->gameObject().SetActive(true);
    // The old "c" and "c2" stay stopped. New starts go behind "d", although `b` and `c` were
    // created before it.
    c->StartRoutine(c->Tick(order, "c3", 100));
    b->StartRoutine(b->Tick(order, "b2", 100));
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "c3", "b2"}));
}

TEST_F(CoreRoutine, TimeScaleZeroFreezesScaledWaitsOnly) {
    Host* h = MakeHost();
    engine::Time::SetTimeScale(0.0f);
    h->StartRoutine(h->Scaled());
    h->StartRoutine(h->Realtime());
    // One unscaled second is enough for the 0.25 second realtime wait, while the scaled wait
    // gathers 1.0 * 0 = 0 seconds.
    StepSeconds(1.0f);
    EXPECT_EQ(h->log, (std::vector<std::string>{"real"}));
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(h->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(CoreRoutine, PhysicsStepWaitResumesRightAfterTheNextStep) {
    Host* h = MakeHost();
    h->StartRoutine(h->Physics());
    // Resuming after both steps would log "physics@2".
    StepFrames(1, 0.05f);  // two steps this frame; resumes after the first
    EXPECT_EQ(h->log, (std::vector<std::string>{"physics@1"}));
}

TEST_F(CoreRoutine, InvokeByNameAfterDelayAndCancel) {
    Host* h = MakeHost();
    h->Invoke("Ping", 0.5f);
    EXPECT_TRUE(h->IsInvoking("Ping"));
    StepSeconds(0.45f);
    EXPECT_EQ(h->pings, 0);
    // 0.45 + 0.1 = 0.55 seconds passes the 0.5 second delay, and a one-shot call is no longer
    // pending once it has fired.
    StepSeconds(0.1f);
    EXPECT_EQ(h->pings, 1);
    EXPECT_FALSE(h->IsInvoking("Ping"));

    h->InvokeRepeating("Ping", 0.1f, 0.1f);
    // Calls fall due at 0.1, 0.2 and 0.3 seconds, so three are added to the earlier one: 1 + 3 =
    // 4.
    StepSeconds(0.35f);
    EXPECT_EQ(h->pings, 4);
    h->CancelInvoke("Ping");
    StepSeconds(0.5f);
    EXPECT_EQ(h->pings, 4);
}

}  // namespace
