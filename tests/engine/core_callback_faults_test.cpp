// Faults inside callbacks: exceptions, repeated destruction, missing worlds and methods.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/World.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"

namespace {

// Throws from the one callback it is told to.
class Thrower : public engine::Component {
    HOPLIN_COMPONENT(Thrower)
public:
    // Static because the failing callback must be chosen before the object exists: Awake runs
    // inside AddComponent, too early for a field set on the instance.
    static inline std::string throwIn;

    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override { ThrowIf("Awake"); }
    void OnEnable() override { ThrowIf("OnEnable"); }
    void Start() override { ThrowIf("Start"); }
    void FixedUpdate() override { ThrowIf("FixedUpdate"); }
    void Update() override { ThrowIf("Update"); }
    void LateUpdate() override { ThrowIf("LateUpdate"); }
    void OnPostRender() override { ThrowIf("OnPostRender"); }
    void OnDisable() override { ThrowIf("OnDisable"); }
    void OnDestroy() override { ThrowIf("OnDestroy"); }
    // Throws under the name "Invoke", not "Fire", because the log names the kind of call: "Invoke
    // of Thrower on 'thrower' failed: broken Invoke".
    void Fire() { ThrowIf("Invoke"); }
    // The wait comes first, so the exception leaves the coroutine when it is resumed, not in its
    // first stretch.
    engine::Routine Failing() {
        co_await engine::NextFrame{};
        ThrowIf("Routine");
    }

private:
    static void ThrowIf(const std::string& callback) {
        if (throwIn == callback)
            throw std::runtime_error("broken " + callback);
    }
};
HOPLIN_METHODS(Thrower) {
    // Invoke and the scene event's call look the method up by this string. A name that is not
    // added here is refused, as "Missing" is below.
    m.Add("Fire", &Thrower::Fire);
}

// What reached a well-behaved neighbour; kept outside it, since the neighbour is destroyed
// before the counts are read.
struct Tally {
    int updates = 0;
    int destroys = 0;
};

class Counter : public engine::Component {
    HOPLIN_COMPONENT(Counter)
public:
    // Must be set before the first frame, since Update dereferences it unchecked, and must point
    // to something that outlives the component, since OnDestroy still writes through it.
    Tally* tally = nullptr;
    void Update() override { ++tally->updates; }
    void OnDestroy() override { ++tally->destroys; }
};

class CoreCallbackFaults : public engine::test::WorldFixture {
protected:
    void TearDown() override {
        // The name is static and would carry over into the next test. It is cleared before the
        // base teardown, so a callback run from there no longer throws.
        Thrower::throwIn.clear();
        WorldFixture::TearDown();
    }
};

TEST_F(CoreCallbackFaults, AThrowingCallbackIsLoggedWithTypeAndObjectAndTheFrameGoesOn) {
    const std::vector<std::string> callbacks = {"Awake",     "OnEnable",   "Start",        "FixedUpdate",
                                                "Update",    "LateUpdate", "OnPostRender", "OnDisable",
                                                "OnDestroy", "Invoke",     "Routine"};
    // All rounds share one world, so each round destroys its own objects and steps a frame to
    // release them.
    for (const std::string& callback : callbacks) {
        SCOPED_TRACE(callback);
        Thrower::throwIn = callback;
        // The capture has to exist before AddComponent, because the Awake and OnEnable faults are
        // raised in there.
        const engine::LogCapture log;
        auto* thrower = engine::GameObject::Create("thrower")->AddComponent<Thrower>();
        auto* neighbour = engine::GameObject::Create("neighbour")->AddComponent<Counter>();
        Tally tally;
        neighbour->tally = &tally;
        // A zero delay makes the call due in the next frame, well within the three stepped below.
        thrower->Invoke("Fire", 0.0f);
        thrower->StartRoutine(thrower->Failing());
        // A frame of 0.03 s is longer than the physics step of 0.02 s, so FixedUpdate gets its
        // turn too.
        StepFrames(3, 0.03f);
        // Switching the object off runs OnDisable at once, apart from the destruction. A fault
        // there must not keep the later OnDestroy from running.
        thrower->gameObject().SetActive(false);
        world().Destroy(&thrower->gameObject());
        world().Destroy(&neighbour->gameObject());
        StepFrames(1);

        EXPECT_TRUE(log.Contains(engine::LogType::Exception,
                                 callback + " of Thrower on 'thrower' failed: broken " + callback));
        // Three, although four frames were stepped: the neighbour was already marked destroyed
        // when the fourth began and got no Update in it.
        EXPECT_EQ(tally.updates, 3) << "the neighbour's frames went on";
        EXPECT_EQ(tally.destroys, 1);
    }
}

TEST_F(CoreCallbackFaults, ThrowingSceneEventCallsAndListenersDoNotStopTheOthers) {
    Thrower::throwIn = "Invoke";
    const engine::LogCapture log;
    auto* thrower = engine::GameObject::Create("thrower")->AddComponent<Thrower>();
    engine::SceneEvent event;
    // A call stored by type and method name, as opposed to the two listeners below. It throws
    // first, and both kinds must be survived in one Invoke.
    event.Calls().push_back({&thrower->gameObject(), "Thrower", "Fire", {}, {}, false});
    int heard = 0;
    // Added ahead of the counting listener, so a throw that ended the calls would leave heard at
    // 0.
    event.AddListener([] { throw std::runtime_error("listener broke"); });
    event.AddListener([&heard] { ++heard; });

    event.Invoke();

    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "of Thrower on 'thrower' failed: broken Invoke"));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "listener of a scene event failed: listener broke"));
}

// Gives itself back (here: counts a return) from OnDestroy, as a pooled view does.
class SelfReturning : public engine::Component {
    HOPLIN_COMPONENT(SelfReturning)
public:
    // Static because the component is gone by the time the count is read.
    static inline int returns = 0;
    void OnDestroy() override { ++returns; }
};

TEST_F(CoreCallbackFaults, OnDestroyRunsOnceWhenComponentAndObjectDieInTheSameFrame) {
    struct Case {
        const char* name;
        bool componentFirst;
        bool destroyParent;  // the object goes with its parent instead of on its own
    };
    const Case cases[] = {
        {"component, then object", true, false},
        {"object, then component", false, false},
        {"component, then parent", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelfReturning::returns = 0;
        auto* parent = engine::GameObject::Create("parent");
        auto* view = engine::GameObject::Create("view", &parent->transform())->AddComponent<SelfReturning>();
        // In the third case the view is never destroyed by name as an object; it goes as a child
        // of the parent, after its component was already marked.
        engine::GameObject* objectToDestroy = c.destroyParent ? parent : &view->gameObject();
        if (c.componentFirst) {
            world().Destroy(view);
            world().Destroy(objectToDestroy);
        } else {
            world().Destroy(objectToDestroy);
            world().Destroy(view);
        }
        // The first frame releases what was marked; the second gives a repeated OnDestroy the
        // chance to show up in the count.
        StepFrames(2);
        EXPECT_EQ(SelfReturning::returns, 1);
        // With destroyParent the parent has been released by now and the pointer must not be used
        // again. Otherwise it is still alive and has to go before the next round.
        if (!c.destroyParent)
            world().Destroy(parent);
        StepFrames(1);
    }
}

TEST(CoreWithoutWorld, UsingTheObjectModelWithoutAWorldIsAClearError) {
    // A precondition: with a world left over, Create would have no reason to throw. This is also
    // why the test is a plain TEST without the world fixture.
    ASSERT_EQ(engine::World::TryGet(), nullptr);
    const engine::LogCapture log;
    EXPECT_THROW(engine::GameObject::Create("orphan"), std::logic_error);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No world exists"));
}

TEST_F(CoreCallbackFaults, AnInvokeOfAnUnknownMethodIsRefusedOnceWhenAdded) {
    const engine::LogCapture log;
    auto* thrower = engine::GameObject::Create("thrower")->AddComponent<Thrower>();
    thrower->InvokeRepeating("Missing", 0.1f, 0.1f);
    EXPECT_FALSE(thrower->IsInvoking("Missing"));
    // One second would hold about ten repeats of 0.1 s, so an error logged per attempt instead of
    // once on adding would push the count above 1.
    StepSeconds(1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "'Missing'"));
}

// Phase skipping must never skip a callback a type does override.
class QuietBase : public engine::Component {
    // This type overrides no callback, so an answer about Update remembered for it must not be
    // applied to the subclass below, which does override it.
    HOPLIN_COMPONENT(QuietBase)
public:
    int updates = 0;
};
// Overrides Update without declaring itself a component type of its own.
class LoudWithoutMacro : public QuietBase {
public:
    void Update() override { ++updates; }
};
class LoudBase : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
// Inherits its Update from a base.
class LoudByInheritance : public LoudBase {
    // The reverse case: the type with the macro has no Update of its own, and the base that has
    // one carries no macro.
    HOPLIN_COMPONENT(LoudByInheritance)
};

TEST_F(CoreCallbackFaults, EveryOverriddenUpdateIsCalledWhateverTheTypeDeclares) {
    auto* withoutMacro = engine::GameObject::Create("a")->AddComponent<LoudWithoutMacro>();
    auto* inherited = engine::GameObject::Create("b")->AddComponent<LoudByInheritance>();
    // Update already runs in the frame of Start, so three frames give a count of 3.
    StepFrames(3);
    EXPECT_EQ(withoutMacro->updates, 3);
    EXPECT_EQ(inherited->updates, 3);
}

}  // namespace
