// The pools' take and return cycle with the component-engine contract: Setup while the copy is
// still inactive under its container, the world registry told of every take and return, growth
// with and without permission, and the return-everything operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/util/LogCapture.h"
#include "foundation/pools/PoolController.h"
#include "foundation/pools/PoolWorldRegistry.h"
#include "foundation/pools/PooledBases.h"
#include "support/WorldFixture.h"

using EntityType = WorldTypes::EntityType;
using ObjectType = WorldTypes::ObjectType;
using DefaultType = WorldTypes::DefaultType;
using EffectType = WorldTypes::EffectType;

// Records what the pool did to it when it was set up.
class RecordingEntity : public PooledEntity {
    HOPLIN_COMPONENT(RecordingEntity)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    // Takes its snapshot during the call, because the pool moves the copy to the world right
    // afterwards and the test could no longer see the earlier parent and active state.
    void Setup(EntityType kind) override {
        ++setups;
        lastKind = kind;
        activeAtSetup = gameObject().ActiveSelf();
        const engine::Transform* parent = transform().Parent();
        parentAtSetup = parent != nullptr ? parent->gameObject().Name() : "";
    }
    // Counts calls to the copy's own return method, which the tests expect to stay at zero when
    // the controller takes a copy back.
    void ReturnToPool() override { ++ownReturns; }

    int setups = 0;
    int ownReturns = 0;
    EntityType lastKind = EntityType::Any;
    // Starts as true, the opposite of what the test expects, so a Setup that never ran cannot pass
    // as one that saw an inactive copy.
    bool activeAtSetup = true;
    std::string parentAtSetup;
};
// The prefab templates name this component by its type string, so it has to be registered for them
// to create it.
HOPLIN_REGISTER_COMPONENT(RecordingEntity);

class RecordingObject : public PooledObject {
    HOPLIN_COMPONENT(RecordingObject)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    void Setup(ObjectType /*kind*/) override { ++setups; }
    void ReturnToPool() override {}
    void Tick() { ++ticks; }
    // Never ends by itself, so it keeps counting until something stops it. It waits before it
    // counts, which puts the first tick on a later frame than the start.
    engine::Routine Ticking() {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
    int setups = 0;
    // Raised by both the routine and the repeating invoke, so one check for zero covers the two of
    // them.
    int ticks = 0;
    float glow = 0.0f;
};
HOPLIN_REGISTER_COMPONENT(RecordingObject);
// InvokeRepeating and IsInvoking are given the method as the string "Tick", which this table ties
// to the member function.
HOPLIN_METHODS(RecordingObject) {
    m.Add("Tick", &RecordingObject::Tick);
}

namespace {

// The world's side: counts, and moves taken copies out of their containers as the world does.
class FakeRegistry : public PoolWorldRegistry {
public:
    // Keeps only a reference, so the world object has to outlive the registry's use.
    explicit FakeRegistry(engine::Transform& world) : world_(world) {}
    void AddEntityToWorld(EntityType, engine::GameObject& entity) override {
        ++entitiesIn;
        // Leaving the container is what marks a copy as taken: the pool looks for idle copies
        // among the container's children, so without this move the same copy could be handed out
        // twice.
        entity.transform().SetParent(&world_, true);
    }
    // Only counts; putting the copy back under its container is left to the pool, and the tests
    // check that separately.
    void RemoveEntityFromWorld(EntityType, engine::GameObject&) override { ++entitiesOut; }
    void AddObjectToWorld(ObjectType, engine::GameObject& object) override {
        ++objectsIn;
        object.transform().SetParent(&world_, true);
    }
    void RemoveObjectFromWorld(ObjectType, engine::GameObject&) override { ++objectsOut; }

    int entitiesIn = 0;
    int entitiesOut = 0;
    int objectsIn = 0;
    int objectsOut = 0;

private:
    engine::Transform& world_;
};

// Pastes both strings into the JSON without escaping, so they must be plain names. "Enemy" and
// "RecordingEntity" give an object named Enemy with that single component.
engine::Json Template(const char* name, const char* component) {
    return engine::Json::parse(std::string(R"({"name": ")") + name + R"(", "components": [{"type": ")" +
                               component + R"("}]})");
}

// Tests fill tables_ through the Add helpers and then call Build, which hands the tables to the
// controller. Rows have to be in place before Build, since the containers and copies are made
// there.
class PoolTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::PrefabLibrary::Register("TestEnemy", Template("Enemy", "RecordingEntity"));
        engine::PrefabLibrary::Register("TestBeam", Template("Beam", "RecordingObject"));
        engine::PrefabLibrary::Register("TestSound", engine::Json::parse(R"({"name": "Sound"})"));
        engine::PrefabLibrary::Register(
            "TestSpark",
            engine::Json::parse(R"({"name": "Spark", "components": [{"type": "ParticleSystem"}]})"));
        tables_ = std::make_shared<PoolCollection>();
        world_ = engine::GameObject::Create("World");
        registry_ = std::make_unique<FakeRegistry>(world_->transform());
        // Installs a bare pointer while registry_ keeps the ownership, so TearDown has to
        // uninstall it before the fixture is destroyed.
        PoolWorldRegistry::Install(registry_.get());
    }
    // The registry, tables and prefabs are reached through static calls and would otherwise leak
    // into the next test. They are cleared before the base fixture takes the world down.
    void TearDown() override {
        PoolWorldRegistry::Install(nullptr);
        PoolCollection::Forget();
        engine::PrefabLibrary::Clear();
        WorldFixture::TearDown();
    }

    // A second call for the same kind replaces the earlier row rather than adding to it.
    void AddEntityPool(EntityType kind, int amount, PooledFlags flags) {
        PooledEntityData row;
        row.ObjectPrefab.name = "TestEnemy";
        row.Type = kind;
        row.Amount = amount;
        row.ConfigurationFlags = flags;
        tables_->PooledEntityDictionary.insert_or_assign(kind, row);
    }
    void AddObjectPool(ObjectType kind, int amount, PooledFlags flags) {
        PooledObjectData row;
        row.ObjectPrefab.name = "TestBeam";
        row.Type = kind;
        row.Amount = amount;
        row.ConfigurationFlags = flags;
        tables_->PooledObjectDictionary.insert_or_assign(kind, row);
    }
    // Default rows carry a plain bool for growth where entity and object rows use flags.
    void AddDefaultPool(DefaultType kind, int amount, bool canGrow) {
        PooledDefaultData row;
        row.ObjectPrefab.name = "TestSound";
        row.Type = kind;
        row.Amount = amount;
        row.CanGrow = canGrow;
        tables_->PooledDefaultDictionary.insert_or_assign(kind, row);
    }
    // There is no growth setting to pass for effects; the effects test below shows that they grow
    // without one.
    void AddEffectPool(EffectType kind, int amount) {
        PooledEffectData row;
        row.EffectPrefab.name = "TestSpark";
        row.Type = kind;
        row.Amount = amount;
        tables_->PooledEffectDictionary.insert_or_assign(kind, row);
    }
    // Provide has to come before AddComponent, because the controller builds its pools while it is
    // being added; callers read the containers straight away without stepping a frame.
    PoolController& Build() {
        PoolCollection::Provide(tables_);
        engine::GameObject* holder = engine::GameObject::Create("Pools");
        return *holder->AddComponent<PoolController>();
    }

    std::shared_ptr<PoolCollection> tables_;
    engine::GameObject* world_ = nullptr;
    std::unique_ptr<FakeRegistry> registry_;
};

std::vector<std::string> ChildNames(const engine::Transform& parent) {
    std::vector<std::string> names;
    for (const engine::Transform* child : parent.Children()) {
        names.push_back(child->gameObject().Name());
    }
    return names;
}

// Rows are added in the reverse of the expected order, effect first and default last, so the
// containers can only come out right if the controller orders them itself: default, entity,
// object, effect.
TEST_F(PoolTest, CreationMakesOneContainerPerRowInKindOrderWithNumberedInactiveCopies) {
    AddEffectPool(EffectType::PinkSparkFx, 1);
    AddObjectPool(ObjectType::ZapperBeam, 1, PooledFlags::None);
    AddEntityPool(EntityType::GuardRobotT3, 2, PooledFlags::None);
    AddDefaultPool(DefaultType::AudioSource, 1, true);
    PoolController& pools = Build();

    EXPECT_EQ(ChildNames(pools.transform()),
              (std::vector<std::string>{"AudioSource Container", "GuardRobotT3 Container",
                                        "ZapperBeam Container", "PinkSparkFx Particle Container"}));
    const PooledEntityData* guards = pools.EntityPool(EntityType::GuardRobotT3);
    ASSERT_EQ(guards->PooledGameObjectList.size(), 2u);
    // Numbering starts at zero, so an amount of 2 gives copies (0) and (1).
    EXPECT_EQ(guards->PooledGameObjectList[1]->Name(), "Pool GuardRobotT3 (1)");
    EXPECT_FALSE(guards->PooledGameObjectList[0]->ActiveSelf());
    const engine::GameObject& spark = *pools.EffectPool(EffectType::PinkSparkFx)->ParticleTransformList[0];
    EXPECT_EQ(spark.Name(), "Pool Particle System PinkSparkFx (0)");
    // Effect copies differ from the others: they wait active, and being idle means not playing
    // rather than inactive.
    EXPECT_TRUE(spark.ActiveSelf());
    EXPECT_FALSE(pools.EffectPool(EffectType::PinkSparkFx)->ParticleSystemList[0]->IsPlaying());
}

TEST_F(PoolTest, TakingSetsTheCopyUpWhileInactiveUnderItsContainerThenRegistersIt) {
    AddEntityPool(EntityType::TinkerRobotT0, 2, PooledFlags::None);
    PoolController& pools = Build();

    engine::GameObject* first = pools.GetPooledEntity(EntityType::TinkerRobotT0);
    ASSERT_NE(first, nullptr);
    const RecordingEntity* recorded = first->GetComponent<RecordingEntity>();
    EXPECT_EQ(recorded->setups, 1);
    EXPECT_EQ(recorded->lastKind, EntityType::TinkerRobotT0);
    EXPECT_FALSE(recorded->activeAtSetup);
    EXPECT_EQ(recorded->parentAtSetup, "TinkerRobotT0 Container");
    EXPECT_EQ(registry_->entitiesIn, 1);
    // The parent is now the world, while Setup recorded the container, which together prove that
    // Setup ran before the registration.
    EXPECT_EQ(first->transform().Parent(), &world_->transform());
    EXPECT_FALSE(first->ActiveSelf()) << "activating is the taker's business";

    engine::GameObject* second = pools.GetPooledEntity(EntityType::TinkerRobotT0);
    EXPECT_NE(second, first);
    // Activated by hand as a taker would do, so that the inactive state after the return is the
    // pool's doing.
    first->SetActive(true);
    pools.ReturnPooledEntity(EntityType::TinkerRobotT0, *first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->transform().Parent()->gameObject().Name(), "TinkerRobotT0 Container");
    EXPECT_EQ(registry_->entitiesOut, 1);
    EXPECT_EQ(recorded->ownReturns, 0);
    // The returned copy is the container's only child again, so it is the next one out.
    EXPECT_EQ(pools.GetPooledEntity(EntityType::TinkerRobotT0), first);
    // Setup runs on every take, not just the first, so a component can rely on it to reset its
    // state.
    EXPECT_EQ(recorded->setups, 2);
}

// Starts one of each kind of leftover work on a copy, returns it, takes it again and checks that
// none of it survives.
TEST_F(PoolTest, AGivenBackCopyStartsItsNextLifeWithoutTheTweensRoutinesAndInvokesOfTheLast) {
    AddObjectPool(ObjectType::ZapperBeam, 1, PooledFlags::None);
    PoolController& pools = Build();
    engine::GameObject* copy = pools.GetPooledObject(ObjectType::ZapperBeam);
    ASSERT_NE(copy, nullptr);
    copy->SetActive(true);
    auto* view = copy->GetComponent<RecordingObject>();
    engine::DOMove(copy->transform(), {100, 0, 0}, 1.0f);
    // This tween works through lambdas and has no transform of its own, so SetTarget ties it to
    // the component; that link is what lets it be found when the copy goes back.
    engine::Tween::To([view] { return view->glow; }, [view](float g) { view->glow = g; }, 1.0f, 1.0f)
        .SetTarget(view);
    // Covers a tween nested in a sequence, which has to be stopped as well as the free-standing
    // ones.
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::DOMoveY(copy->transform(), 50.0f, 1.0f));
    view->StartRoutine(view->Ticking());
    view->InvokeRepeating("Tick", 0.5f, 0.1f);
    StepFrames(3);

    pools.ReturnPooledObject(ObjectType::ZapperBeam, *copy);
    // With a single copy and no permission to grow, the second take must give the same object, or
    // the checks below would prove nothing.
    ASSERT_EQ(pools.GetPooledObject(ObjectType::ZapperBeam), copy) << "the same copy, in its next life";
    // The last life may already have changed position, glow and ticks, so they are reset here; any
    // later change must then come from work that was not stopped.
    copy->transform().SetPosition({});
    copy->SetActive(true);
    view->glow = 0.0f;
    view->ticks = 0;
    // Two seconds outlast both the one-second tweens and the 0.5 second delay before the first
    // invoke, so anything still alive would show.
    StepSeconds(2.0f);

    EXPECT_EQ(copy->transform().Position(), engine::Vector3{}) << "no tween of the last life moves it";
    EXPECT_EQ(view->glow, 0.0f);
    EXPECT_EQ(view->ticks, 0) << "no routine or invoke of the last life runs";
    EXPECT_FALSE(view->IsInvoking("Tick"));
}

TEST_F(PoolTest, AnEmptyPoolGrowsOnlyWhenAllowedAndLogsTheGrowth) {
    AddEntityPool(EntityType::DroneRobotT1, 0, PooledFlags::CanGrow);
    AddObjectPool(ObjectType::Missile, 0, PooledFlags::None);
    PoolController& pools = Build();
    engine::LogCapture log;

    EXPECT_EQ(pools.GetPooledObject(ObjectType::Missile), nullptr);
    // A refused growth is a normal answer: null, with no message of any level.
    EXPECT_EQ(log.Messages().size(), 0u);

    engine::GameObject* grown = pools.GetPooledEntity(EntityType::DroneRobotT1);
    ASSERT_NE(grown, nullptr);
    // The number comes from the copies already in the pool, so the first one grown from an empty
    // pool is (0).
    EXPECT_EQ(grown->Name(), "Pool DroneRobotT1 (0)");
    // A grown copy goes through the same Setup and registration as one made in advance.
    EXPECT_EQ(grown->GetComponent<RecordingEntity>()->setups, 1);
    EXPECT_EQ(registry_->entitiesIn, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Can Grow Being Triggered --- Pool DroneRobotT1 (0)"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "pooled amount is too low for DroneRobotT1"));
    EXPECT_EQ(pools.EntityPool(EntityType::DroneRobotT1)->PooledGameObjectList.size(), 1u);
}

TEST_F(PoolTest, DefaultCopiesAreHandedOutUnchangedAndGrowByTheirOwnFlag) {
    AddDefaultPool(DefaultType::AudioSource, 1, true);
    AddDefaultPool(DefaultType::DrawnLine, 0, false);
    PoolController& pools = Build();

    engine::GameObject* sound = pools.GetPooledDefault(DefaultType::AudioSource);
    ASSERT_NE(sound, nullptr);
    // Unlike entities and objects, a default copy is neither registered nor moved on being taken,
    // so the taker must reparent it to claim it.
    EXPECT_FALSE(sound->ActiveSelf());
    EXPECT_EQ(sound->transform().Parent()->gameObject().Name(), "AudioSource Container");
    // Still idle until the taker moves it out.
    EXPECT_EQ(pools.GetPooledDefault(DefaultType::AudioSource), sound);
    sound->transform().SetParent(nullptr, true);
    sound->SetActive(true);
    engine::GameObject* grown = pools.GetPooledDefault(DefaultType::AudioSource);
    // The only copy has left the container, so this take grows the pool, and with one copy on
    // record the new one is numbered (1).
    EXPECT_EQ(grown->Name(), "Pool AudioSource (1)");
    EXPECT_EQ(pools.GetPooledDefault(DefaultType::DrawnLine), nullptr);

    // The sound has no parent at this point, so the pool must find it through its own list and not
    // through the container.
    pools.ReturnAllDefaultPooledObjects();
    EXPECT_FALSE(sound->ActiveSelf());
    EXPECT_EQ(sound->transform().Parent()->gameObject().Name(), "AudioSource Container");
}

TEST_F(PoolTest, ReturnAllSkipsExcludedRowsUnlessAskedForThatKind) {
    AddObjectPool(ObjectType::ZapperBeam, 2, PooledFlags::None);
    AddObjectPool(ObjectType::MissionUIItem, 2, PooledFlags::ExcludeFromReturnAllObjects);
    PoolController& pools = Build();
    engine::GameObject* beam = pools.GetPooledObject(ObjectType::ZapperBeam);
    engine::GameObject* row = pools.GetPooledObject(ObjectType::MissionUIItem);
    beam->SetActive(true);
    row->SetActive(true);

    pools.ReturnAllPooledObjects();
    EXPECT_FALSE(beam->ActiveSelf());
    EXPECT_TRUE(row->ActiveSelf());
    // Two beams exist but only one was out, so the registry hears of one removal; idle copies are
    // not reported.
    EXPECT_EQ(registry_->objectsOut, 1);

    // Naming the kind overrides its exclusion flag, which applies only to the sweep over all
    // kinds.
    pools.ReturnAllPooledObjects(ObjectType::MissionUIItem);
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_EQ(registry_->objectsOut, 2);
}

TEST_F(PoolTest, AKindWithoutARowIsLoggedAndGivesNothing) {
    PoolController& pools = Build();
    // Capturing starts after Build, so only messages from the requests themselves are seen.
    engine::LogCapture log;
    EXPECT_EQ(pools.GetPooledEntity(EntityType::SuperChefRobot), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No pool for SuperChefRobot"));
    pools.PlayParticleSystemAtLocation(EffectType::AggroFx, {});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No pool for AggroFx"));
}

// Rows whose prefab a later part of the game brings: one warning names them all, no error is
// logged, and the pools stay empty without complaint when asked, even when they may grow.
TEST_F(PoolTest, RowsWithoutTheirPrefabYetAreNamedInOneWarningAndStayEmpty) {
    AddObjectPool(ObjectType::ZapperBeam, 1, PooledFlags::CanGrow);
    AddObjectPool(ObjectType::Missile, 2, PooledFlags::CanGrow);
    // Changes the row just added to name a prefab that was never registered; this has to happen
    // before Build reads the tables.
    tables_->PooledObjectDictionary[ObjectType::Missile].ObjectPrefab.name = "NotBuiltMissile";
    AddEffectPool(EffectType::AggroFx, 1);
    tables_->PooledEffectDictionary[EffectType::AggroFx].EffectPrefab.name = "NotBuiltAggro";
    AddDefaultPool(DefaultType::TextEffect, 1, true);
    tables_->PooledDefaultDictionary[DefaultType::TextEffect].ObjectPrefab.name = "NotBuiltText";

    // Capturing starts before Build this time, because the warning is logged while the pools are
    // created.
    const engine::LogCapture log;
    PoolController& pools = Build();
    // Three rows from three different tables lack their prefab, yet they share one warning, so the
    // names must be gathered across all tables before logging.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    for (const char* named :
         {"TextEffect (NotBuiltText)", "Missile (NotBuiltMissile)", "AggroFx (NotBuiltAggro)"}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, named)) << named;
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "ZapperBeam"));
    EXPECT_EQ(pools.ObjectPool(ObjectType::ZapperBeam)->PooledGameObjectList.size(), 1u);

    // Both rows may grow, but without a prefab there is nothing to copy, so the answer is null and
    // no error is logged.
    EXPECT_EQ(pools.GetPooledObject(ObjectType::Missile), nullptr);
    EXPECT_EQ(pools.GetPooledDefault(DefaultType::TextEffect), nullptr);
    EXPECT_TRUE(pools.ObjectPool(ObjectType::Missile)->PooledGameObjectList.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(PoolTest, EffectsGrowWhenEveryCopyPlaysAndAReturnedCopyKeepsPlaying) {
    AddEffectPool(EffectType::LaserOnHitFx, 1);
    PoolController& pools = Build();
    // The row is held by reference, so the list sizes checked below follow the growth as it
    // happens.
    const PooledEffectData& row = *pools.EffectPool(EffectType::LaserOnHitFx);

    pools.PlayParticleSystemAtLocation(EffectType::LaserOnHitFx, {1, 2, 0});
    EXPECT_TRUE(row.ParticleSystemList[0]->IsPlaying());
    EXPECT_EQ(row.ParticleTransformList[0]->transform().Position(), (engine::Vector3{1, 2, 0}));
    // No frame is stepped between the two plays, so the first copy is still playing and the pool
    // has to grow from one to two.
    pools.PlayParticleSystemAtLocation(EffectType::LaserOnHitFx, {5, 0, 0});
    ASSERT_EQ(row.ParticleSystemList.size(), 2u);
    EXPECT_TRUE(row.ParticleSystemList[1]->IsPlaying());
    EXPECT_EQ(row.ParticleTransformList[1]->transform().Position(), (engine::Vector3{5, 0, 0}));

    engine::GameObject* holder = engine::GameObject::Create("Enemy");
    engine::Transform* attached =
        pools.GetParticleSystemTransformAndPlay(EffectType::LaserOnHitFx, &holder->transform());
    // Both copies are busy, so a third is made and attached to the holder instead of being placed
    // at a position.
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->Parent(), &holder->transform());
    EXPECT_EQ(row.ParticleSystemList.size(), 3u);
    pools.ReturnPooledParticleEffect(EffectType::LaserOnHitFx, *attached);
    EXPECT_EQ(attached->Parent(), &row.ContainerTransform->transform());
    // Returning an effect only moves it back to its container, so particles already in the air can
    // finish; it stays busy until it stops.
    EXPECT_TRUE(row.ParticleSystemList[2]->IsPlaying());

    // The sweep over all effects does stop them, unlike the single return above.
    pools.ReturnAllPooledParticleSystems();
    for (const auto& system : row.ParticleSystemList) {
        EXPECT_FALSE(system->IsPlaying());
    }
    // With everything stopped, the search starts from the front of the list and reuses the first
    // copy instead of growing to a fourth.
    EXPECT_EQ(pools.GetParticleSystem(EffectType::LaserOnHitFx, {}), row.ParticleSystemList[0].Get());
}

TEST_F(PoolTest, ASecondControllerDestroysItselfAndBuildsNothing) {
    AddEntityPool(EntityType::TinkerRobotT0, 1, PooledFlags::None);
    // Kept by reference so the check below can tell that the instance is still this one and was
    // not replaced by the newcomer.
    PoolController& first = Build();
    engine::GameObject* other = engine::GameObject::Create("Pools 2");
    other->AddComponent<PoolController>();
    EXPECT_EQ(PoolController::Instance(), &first);
    // The whole object goes, not just the component, and it does so during AddComponent, as no
    // frame is stepped in between.
    EXPECT_FALSE(other->IsAlive());
}

}  // namespace
