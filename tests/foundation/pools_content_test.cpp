// The default content's pool rows against the prefabs it ships: every effect and default row has
// its prefab, every effect is a particle system that shows something when the pool plays it, and
// only the object rows of parts the game does not have yet go without one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/reflect/JsonText.h"
#include "engine/render/ParticleSystem.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"

namespace {

// Object rows of parts that do not exist yet (the radar, the lab's rows): their pools stay empty
// and are named once at start.
const std::set<std::string> kPartsNotBuilt = {"PooledRador", "PooledUIPrototypeLabItemTemplate"};

engine::Json PoolTables() {
    std::string text;
    EXPECT_TRUE(engine::ReadTextFile(engine::ContentFolder::Path() / "data" / "PoolCollection.json", text));
    std::string error;
    const auto json = engine::ParseJsonText(text, &error);
    EXPECT_TRUE(json.has_value()) << error;
    return json.value_or(engine::Json::object());
}

std::vector<std::string> PrefabsOf(const engine::Json& tables, const char* dictionary, const char* field) {
    std::vector<std::string> names;
    for (const auto& row : tables[dictionary])
        names.push_back(row["Value"][field].get<std::string>());
    return names;
}

using PoolContent = engine::test::WorldFixture;

TEST_F(PoolContent, EveryEffectAndDefaultRowHasItsPrefabAndOnlyUnbuiltPartsLackOne) {
    const engine::Json tables = PoolTables();
    for (const std::string& name : PrefabsOf(tables, "PooledEffectDictionary", "EffectPrefab"))
        EXPECT_TRUE(engine::PrefabLibrary::Exists(name)) << name;
    for (const std::string& name : PrefabsOf(tables, "PooledDefaultDictionary", "ObjectPrefab"))
        EXPECT_TRUE(engine::PrefabLibrary::Exists(name)) << name;
    for (const std::string& name : PrefabsOf(tables, "PooledEntityDictionary", "EntityPrefab"))
        EXPECT_TRUE(engine::PrefabLibrary::Exists(name)) << name;
    for (const std::string& name : PrefabsOf(tables, "PooledObjectDictionary", "ObjectPrefab"))
        EXPECT_NE(engine::PrefabLibrary::Exists(name), kPartsNotBuilt.count(name) == 1) << name;
}

TEST_F(PoolContent, EveryEffectIsAParticleSystemThatShowsParticlesWhenPlayed) {
    engine::LogCapture log;
    for (const std::string& name : PrefabsOf(PoolTables(), "PooledEffectDictionary", "EffectPrefab")) {
        SCOPED_TRACE(name);
        engine::GameObject* copy = engine::Instantiate(engine::PrefabRef{name});
        ASSERT_NE(copy, nullptr);
        auto* root = copy->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(root, nullptr) << "the pool plays and tracks the root's system";
        std::vector<engine::ParticleSystem*> systems;
        copy->GetComponentsInChildren(systems, true);
        for (engine::ParticleSystem* system : systems)
            system->Play();
        StepFrames(6);
        int particles = 0;
        for (const engine::ParticleSystem* system : systems)
            particles += system->ParticleCount();
        EXPECT_GT(particles, 0);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
