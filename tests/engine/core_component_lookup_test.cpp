// Component look-ups answer as dynamic_cast would, although they remember the answers per type:
// bases and interfaces, subclasses that lack their own registration macro, destroyed components.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

// An interface that is not a component, as layout sources and event handlers are.
class Greeter {
public:
    // Greeter is unrelated to Component, so getting from one to the other takes a cross-cast,
    // which needs polymorphic types.
    virtual ~Greeter() = default;
    virtual int Greeting() const = 0;
};

class Animal : public engine::Component {
    HOPLIN_COMPONENT(Animal)
};
HOPLIN_REGISTER_COMPONENT(Animal);

// Greeter is the second base, so its part of a Dog usually lies at another address than the Dog
// itself. A remembered answer must therefore still adjust the pointer.
class Dog : public Animal, public Greeter {
    HOPLIN_COMPONENT(Dog)
public:
    int Greeting() const override { return 1; }
};
HOPLIN_REGISTER_COMPONENT(Dog);

// No macro of its own: its type must not be mistaken for Dog's.
class Puppy : public Dog {
public:
    int Greeting() const override { return 2; }
};

class Stone : public engine::Component {
    HOPLIN_COMPONENT(Stone)
};
HOPLIN_REGISTER_COMPONENT(Stone);

using ComponentLookup = engine::test::WorldFixture;

TEST_F(ComponentLookup, FindsByExactTypeBaseAndInterfaceAndRemembersMisses) {
    engine::GameObject* object = engine::GameObject::Create("o");
    // Added first on purpose: a query for plain Component matches both, and must return the stone
    // because it comes first.
    auto* stone = object->AddComponent<Stone>();
    auto* dog = object->AddComponent<Dog>();
    // Asked twice: the second answers come from the remembered table.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->GetComponent<Stone>(), stone);
        EXPECT_EQ(object->GetComponent<Dog>(), dog);
        EXPECT_EQ(object->GetComponent<Animal>(), dog);
        EXPECT_EQ(object->GetComponent<engine::Component>(), stone);
        ASSERT_NE(object->GetComponent<Greeter>(), nullptr);
        EXPECT_EQ(object->GetComponent<Greeter>()->Greeting(), 1);
        // A miss: a Dog is not a Puppy. The second round checks that the miss is remembered as a
        // miss.
        EXPECT_EQ(object->GetComponent<Puppy>(), nullptr);
        EXPECT_EQ(stone->As<Animal>(), nullptr);
        // Goes through the const form of As, which must find the same object.
        EXPECT_EQ(static_cast<const engine::Component*>(dog)->As<Animal>(), dog);
    }
}

TEST_F(ComponentLookup, SubclassWithoutItsOwnMacroHasItsOwnAnswers) {
    engine::GameObject* plain = engine::GameObject::Create("dog");
    auto* dog = plain->AddComponent<Dog>();
    engine::GameObject* young = engine::GameObject::Create("puppy");
    auto* puppy = young->AddComponent<Puppy>();
    // Asked before the puppy is, so the miss for Dog is already remembered. If Puppy shared Dog's
    // entry, the next line would get null.
    EXPECT_EQ(plain->GetComponent<Puppy>(), nullptr);
    EXPECT_EQ(young->GetComponent<Puppy>(), puppy);
    EXPECT_EQ(young->GetComponent<Dog>(), puppy);
    EXPECT_EQ(young->GetComponent<Greeter>()->Greeting(), 2);
    EXPECT_EQ(plain->GetComponent<Dog>(), dog);
}

TEST_F(ComponentLookup, ListsInOrderAndSkipsDestroyedComponents) {
    engine::GameObject* object = engine::GameObject::Create("o");
    auto* first = object->AddComponent<Dog>();
    // Sits between the two animals to show that a component of another type is left out without
    // disturbing the order.
    object->AddComponent<Stone>();
    auto* second = object->AddComponent<Puppy>();
    std::vector<Animal*> animals;
    object->GetComponents(animals);
    EXPECT_EQ(animals, (std::vector<Animal*>{first, second}));

    // No frame is stepped after this, so the look-ups below must skip a component that is marked
    // but not yet released.
    world().Destroy(first);
    animals.clear();
    object->GetComponents(animals);
    EXPECT_EQ(animals, (std::vector<Animal*>{second}));
    // With the first dog gone, the answer moves on to the puppy, which is a Dog by inheritance.
    EXPECT_EQ(object->GetComponent<Dog>(), second);

    std::vector<Greeter*> greeters;
    world().FindObjectsOfType(greeters);
    ASSERT_EQ(greeters.size(), 1u);
    // 2 is the puppy's greeting, so the one left in the world-wide search is not the destroyed
    // dog.
    EXPECT_EQ(greeters[0]->Greeting(), 2);
}

TEST_F(ComponentLookup, StructureVersionMovesOnEveryChangeThatAltersASubtreeSearch) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* child = engine::GameObject::Create("child", &parent->transform());
    // Tells whether the version moved since the previous call, and moves its mark each time, so
    // each check covers just the step before it. The mark starts after both objects were created.
    auto changes = [last = engine::GameObject::StructureVersion()]() mutable {
        const bool changed = engine::GameObject::StructureVersion() != last;
        last = engine::GameObject::StructureVersion();
        return changed;
    };
    child->AddComponent<Stone>();
    EXPECT_TRUE(changes());
    child->SetActive(false);
    EXPECT_TRUE(changes());
    child->SetActive(false);
    // Switching off what is already off alters no search, so the version must stay put.
    EXPECT_FALSE(changes());
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(changes());
    world().Destroy(child);
    // The version moves on marking, without waiting for the release at the end of the frame.
    EXPECT_TRUE(changes());
}

}  // namespace
