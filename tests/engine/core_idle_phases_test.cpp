// Components that declare a phase idle are passed over in it, and a declaration made while the
// phase runs counts from the very next component on.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

class Sleeper : public engine::Component {
    HOPLIN_COMPONENT(Sleeper)
public:
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;
    // Declared busy in Update from this component's own Update.
    Sleeper* wakes = nullptr;
    // Declared idle in Update from this component's own Update.
    Sleeper* lullsToSleep = nullptr;

    void Declare(std::uint8_t phases, bool idle) { SetPhasesIdle(phases, idle); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        if (wakes)
            wakes->Declare(kUpdatePhase, false);
        if (lullsToSleep)
            lullsToSleep->Declare(kUpdatePhase, true);
    }
    void LateUpdate() override { ++lateUpdates; }
};

class CoreIdlePhases : public engine::test::WorldFixture {
protected:
    Sleeper* Spawn(const char* name) { return engine::GameObject::Create(name)->AddComponent<Sleeper>(); }
    // One frame of exactly one physics step.
    void StepOneFrame() { StepFrames(1, engine::Time::kFixedDeltaTime); }
};

TEST_F(CoreIdlePhases, OnlyTheDeclaredPhasesArePassedOverUntilDeclaredBusyAgain) {
    Sleeper* sleeper = Spawn("sleeper");
    StepOneFrame();  // Start
    sleeper->Declare(Sleeper::kUpdatePhase | Sleeper::kFixedUpdatePhase, true);
    EXPECT_EQ(sleeper->IdlePhases(), Sleeper::kUpdatePhase | Sleeper::kFixedUpdatePhase);
    const int fixedBefore = sleeper->fixedUpdates;
    const int updatesBefore = sleeper->updates;
    const int lateBefore = sleeper->lateUpdates;
    StepOneFrame();
    EXPECT_EQ(sleeper->fixedUpdates, fixedBefore);
    EXPECT_EQ(sleeper->updates, updatesBefore);
    EXPECT_EQ(sleeper->lateUpdates, lateBefore + 1);

    sleeper->Declare(Sleeper::kFixedUpdatePhase, false);
    StepOneFrame();
    EXPECT_EQ(sleeper->fixedUpdates, fixedBefore + 1);
    EXPECT_EQ(sleeper->updates, updatesBefore);
}

TEST_F(CoreIdlePhases, AnIdleDeclarationOutlivesDisablingAndThePhaseListsBeingRebuilt) {
    Sleeper* sleeper = Spawn("sleeper");
    sleeper->Declare(Sleeper::kUpdatePhase, true);  // before it ever joined the dispatch
    StepOneFrame();
    sleeper->SetEnabled(false);
    StepOneFrame();
    Spawn("newcomer");  // joins the lists, which are merged anew
    sleeper->SetEnabled(true);
    StepFrames(3, engine::Time::kFixedDeltaTime);
    EXPECT_EQ(sleeper->updates, 0);
    EXPECT_EQ(sleeper->lateUpdates, 4);
}

TEST_F(CoreIdlePhases, ADeclarationDuringThePhaseCountsForThoseStillToCome) {
    Sleeper* first = Spawn("first");
    Sleeper* second = Spawn("second");
    Sleeper* third = Spawn("third");
    StepOneFrame();
    second->Declare(Sleeper::kUpdatePhase, true);
    first->wakes = second;        // woken before its turn: runs in the same phase
    first->lullsToSleep = third;  // put to sleep before its turn: passed over at once
    const int secondBefore = second->updates;
    const int thirdBefore = third->updates;
    StepOneFrame();
    EXPECT_EQ(second->updates, secondBefore + 1);
    EXPECT_EQ(third->updates, thirdBefore);
}

TEST_F(CoreIdlePhases, ADestroyedIdleComponentLeavesTheOthersInOrder) {
    Sleeper* doomed = Spawn("doomed");
    Sleeper* survivor = Spawn("survivor");
    StepOneFrame();
    doomed->Declare(Sleeper::kUpdatePhase, true);
    world().Destroy(&doomed->gameObject());
    const int before = survivor->updates;
    StepFrames(2, engine::Time::kFixedDeltaTime);
    EXPECT_EQ(survivor->updates, before + 2);
}

}  // namespace
