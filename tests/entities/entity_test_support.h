#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/JsonText.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityBehaviour/StateMachine/BehaviourGraphFile.h"
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"

namespace entity_test {

// The controlling component graph nodes call by name; counts each call.
class Recorder : public engine::Component {
    HOPLIN_COMPONENT(Recorder)
public:
    void Begin() { ++calls["Begin"]; }
    void Finish() { ++calls["Finish"]; }
    void Act() { ++calls["Act"]; }
    int Count(const std::string& name) const {
        const auto found = calls.find(name);
        return found == calls.end() ? 0 : found->second;
    }
    std::map<std::string, int> calls;
};

// A graph read from the text of a graph file ({"Nodes": [...]}).
inline std::shared_ptr<EntityBehaviourStateMachine> Graph(std::string_view json,
                                                          std::vector<std::string>* problems = nullptr) {
    std::string error;
    const std::optional<engine::Json> parsed = engine::ParseJsonText(json, &error);
    BehaviourGraphFile::ReadResult read =
        BehaviourGraphFile::Read(parsed.value_or(engine::Json::object()), "test");
    if (problems != nullptr) {
        *problems = read.problems;
    }
    return read.graph;
}

// Settings whose graph drives the entity once per frame.
inline EntityBehaviourData GraphSettings(std::shared_ptr<EntityBehaviourStateMachine> graph) {
    EntityBehaviourData settings;
    settings.StructureType = EntityBehaviourData::Structure::EntityBehaviour;
    settings.MovementBehaviour = EntityBehaviourData::EntityMovementBehaviour::EveryFrame;
    settings._entityBehaviourStateMachine = std::move(graph);
    return settings;
}

struct TestEntity {
    engine::GameObject* object = nullptr;
    EntityBehaviour* driver = nullptr;
    Recorder* recorder = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

// An entity at `position` with a body (no gravity) and a recorder, bound to the settings and
// ticking; its target is the given transform, when there is one.
inline TestEntity MakeEntity(const EntityBehaviourData& settings, engine::Vector2 position = {},
                             const EnemyBehaviourData* tuning = nullptr,
                             engine::Transform* target = nullptr) {
    TestEntity entity;
    entity.object = engine::GameObject::Create("Entity");
    entity.object->transform().SetPosition(engine::Vector3{position.x, position.y, 0.0f});
    entity.body = entity.object->AddComponent<engine::Rigidbody2D>();
    entity.body->SetGravityScale(0.0f);
    entity.recorder = entity.object->AddComponent<Recorder>();
    entity.driver = entity.object->AddComponent<EntityBehaviour>();
    entity.driver->SetupWithSettings(WorldTypes::EntityType::TinkerRobotT0, settings, tuning, nullptr, false,
                                     nullptr, entity.recorder);
    if (target != nullptr) {
        entity.driver->Setup(WorldTypes::EntityType::TinkerRobotT0, target);
    }
    entity.driver->EnableUpdate(true);
    return entity;
}

// A pooled enemy body taken from its pool as a tinker robot: a rigid body without gravity, no
// driver, no animator, in no pack yet.
inline EnemyView* MakeEnemyBody() {
    engine::GameObject* body = engine::GameObject::Create("Enemy");
    body->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    EnemyView* enemy = body->AddComponent<EnemyView>();
    enemy->Setup(WorldTypes::EntityType::TinkerRobotT0);
    return enemy;
}

inline std::string CurrentGuid(const TestEntity& entity) {
    const StateNode* node = entity.driver->StateMachine()->CurrentNode;
    return node != nullptr ? node->GUID : "";
}

}  // namespace entity_test
