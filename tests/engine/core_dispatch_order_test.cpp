// Worlds big enough that the dispatch lists span many words of called bits: who is called, and in
// what order, through idle declarations, switching on and off, pooled objects and mass release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

std::vector<int> updated;  // numbers of the components whose Update ran, in call order

class Numbered : public engine::Component {
    HOPLIN_COMPONENT(Numbered)
public:
    int number = 0;
    // Declared busy, or idle, in Update from this component's own Update.
    std::vector<Numbered*> wakes;
    std::vector<Numbered*> lulls;

    void Declare(std::uint8_t phases, bool idle) { SetPhasesIdle(phases, idle); }
    void Update() override {
        updated.push_back(number);
        for (Numbered* other : wakes)
            other->Declare(kUpdatePhase, false);
        for (Numbered* other : lulls)
            other->Declare(kUpdatePhase, true);
    }
};

class CoreDispatchOrder : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        updated.clear();
    }
    // `count` numbered components, one per object, numbered in creation order.
    std::vector<Numbered*> Spawn(int count, bool active = true) {
        std::vector<Numbered*> spawned;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = engine::GameObject::Create("n");
            object->SetActive(active);
            spawned.push_back(object->AddComponent<Numbered>());
            spawned.back()->number = next_++;
        }
        return spawned;
    }
    std::vector<int> UpdatedInOneFrame() {
        updated.clear();
        StepFrames(1, engine::Time::kFixedDeltaTime);
        return updated;
    }

private:
    int next_ = 0;
};

std::vector<int> NumbersOf(const std::vector<Numbered*>& components) {
    std::vector<int> numbers;
    for (const Numbered* c : components)
        numbers.push_back(c->number);
    return numbers;
}

TEST_F(CoreDispatchOrder, DeclarationsDuringThePhaseReachLaterComponentsInAnyWord) {
    // Crowds of 201 spread over several words of bits; targets near, far, on both sides.
    struct Case {
        int declarer;
        std::vector<int> woken;  // idle before the frame
        std::vector<int> lulled;
    };
    const std::vector<Case> cases = {
        {0, {1, 63, 64, 200}, {2, 127, 128, 199}},
        {63, {64}, {65}},
        {64, {63, 127}, {0, 128}},  // the earlier ones have had their turn already
        {199, {200}, {198}},        // the last of the crowd
        {130, {129, 131}, {130}},   // lulling itself changes nothing this frame
    };
    constexpr int kCrowd = 201;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.declarer);
        const std::vector<Numbered*> crowd = Spawn(kCrowd);
        UpdatedInOneFrame();  // Start
        for (int woken : test.woken) {
            crowd[woken]->Declare(Numbered::kUpdatePhase, true);
            crowd[test.declarer]->wakes.push_back(crowd[woken]);
        }
        for (int lulled : test.lulled)
            crowd[test.declarer]->lulls.push_back(crowd[lulled]);

        std::vector<Numbered*> expected;
        auto among = [](const std::vector<int>& list, int n) {
            return std::find(list.begin(), list.end(), n) != list.end();
        };
        for (int n = 0; n < kCrowd; ++n) {
            const bool later = n > test.declarer;
            if (among(test.woken, n) ? later : !(among(test.lulled, n) && later))
                expected.push_back(crowd[n]);
        }
        EXPECT_EQ(UpdatedInOneFrame(), NumbersOf(expected));
        for (Numbered* c : crowd)
            world().Destroy(&c->gameObject());
        UpdatedInOneFrame();
    }
}

TEST_F(CoreDispatchOrder, CreationOrderHoldsThroughPoolingSwitchingAndMassRelease) {
    std::vector<Numbered*> early = Spawn(100);
    std::vector<Numbered*> pooled = Spawn(50, false);  // created inactive, as a pool does
    std::vector<Numbered*> late = Spawn(100);
    UpdatedInOneFrame();
    // Most of the early ones go in one frame, which builds the lists anew; some idle ones stay.
    for (size_t i = 0; i < early.size(); ++i) {
        if (i % 10 != 0)
            world().Destroy(&early[i]->gameObject());
    }
    late[5]->Declare(Numbered::kUpdatePhase, true);
    late[7]->SetEnabled(false);
    for (size_t i = 0; i < late.size(); i += 2)
        world().Destroy(&late[i]->gameObject());
    UpdatedInOneFrame();

    for (size_t i = 0; i < pooled.size(); i += 3)
        pooled[i]->gameObject().SetActive(true);
    late[7]->SetEnabled(true);
    std::vector<Numbered*> newest = Spawn(3);
    UpdatedInOneFrame();                             // Start of the ones switched on
    late[9]->Declare(Numbered::kUpdatePhase, true);  // slots given anew must still be its own

    std::vector<Numbered*> expected;
    for (size_t i = 0; i < early.size(); i += 10)
        expected.push_back(early[i]);
    for (size_t i = 0; i < pooled.size(); i += 3)
        expected.push_back(pooled[i]);
    for (size_t i = 1; i < late.size(); i += 2) {
        if (i != 5 && i != 9)
            expected.push_back(late[i]);
    }
    expected.insert(expected.end(), newest.begin(), newest.end());
    EXPECT_EQ(UpdatedInOneFrame(), NumbersOf(expected));

    late[5]->Declare(Numbered::kUpdatePhase, false);
    late[9]->Declare(Numbered::kUpdatePhase, false);
    late[9]->SetEnabled(false);
    std::erase(expected, late[9]);
    expected.insert(std::find(expected.begin(), expected.end(), late[7]), late[5]);
    EXPECT_EQ(UpdatedInOneFrame(), NumbersOf(expected));
}

TEST_F(CoreDispatchOrder, AnEmptiedWorldDispatchesNothingAndFillsAgainInOrder) {
    std::vector<Numbered*> first = Spawn(130);
    UpdatedInOneFrame();
    for (Numbered* c : first)
        world().Destroy(&c->gameObject());
    EXPECT_TRUE(UpdatedInOneFrame().empty());
    std::vector<Numbered*> second = Spawn(70);
    UpdatedInOneFrame();
    EXPECT_EQ(UpdatedInOneFrame(), NumbersOf(second));
}

}  // namespace
