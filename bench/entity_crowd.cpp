// 300 entities in one walled room, each stepping its own copy of a behaviour graph every
// physics step: they roam in random legs with rests and follow a moving target in turn, and all
// steer away from walls with their five avoidance rays. Counters: microseconds of CPU per entity
// per frame (the whole world frame, physics included, over the entity count) and heap
// allocations per frame once warm. In the switching run the roaming state logs its targeted
// speed each time it starts (about one entry a frame among 300 entities), and a log line is a
// string; in the steady run entities keep their state and the goal is 0.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "bench/support/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/JsonText.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityBehaviour/StateMachine/BehaviourGraphFile.h"
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"

namespace {

constexpr int kEntities = 300;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kHalfWidth = 100.0f;
constexpr float kHalfHeight = 130.0f;
constexpr int kWallLayer = 9;

constexpr const char* kGraph = R"({"Nodes": [
    {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "roam"}},
    {"Kind": "RetreatState", "GUID": "roam", "Edges": {"StateDuration": "chase"},
     "Fields": {"RetreatDirectionControl": "Randomize", "_stateDurationRange": {"x": LEG_MIN, "y": LEG_MAX},
                "ChangeRandomDirectionTimeRange": {"x": 1, "y": 3}, "RestTimeRange": {"x": 0.2, "y": 0.5},
                "MovementSpeedRange": {"x": 0, "y": 12}, "AvoidanceType": "SimpleAvoidance",
                "AvoidanceCheckDistance": 10, "AvoidanceLayerMask": 512}},
    {"Kind": "FollowState", "GUID": "chase", "Edges": {"StateDuration": "roam"},
     "Fields": {"_stateDurationRange": {"x": LEG_MIN, "y": LEG_MAX}, "MoveAfterArrivalType": "KeepDirection",
                "ArrivalDistance": 4, "MovementSpeedRange": {"x": 0, "y": 15}, "AvoidanceType": "SimpleAvoidance",
                "AvoidanceCheckDistance": 10, "AvoidanceLayerMask": 512}}]})";

void Wall(engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(kWallLayer);
    wall->transform().SetPosition(engine::Vector3{centre.x, centre.y, 0.0f});
    wall->transform().SetLocalScale({size.x, size.y, 1.0f});
    wall->AddComponent<engine::BoxCollider2D>();
}

// A target that circles the room, so followers keep turning.
class CirclingTarget : public engine::Component {
    HOPLIN_COMPONENT(CirclingTarget)
public:
    void Update() override {
        angle_ += engine::Time::DeltaTime() * 0.5f;
        transform().SetPosition(engine::Vector3{60.0f * std::cos(angle_), 80.0f * std::sin(angle_), 0.0f});
    }

private:
    float angle_ = 0.0f;
};
HOPLIN_REGISTER_COMPONENT(CirclingTarget);

// The graph with each state lasting between `shortest` and `longest` seconds.
std::string GraphWithStatesOf(float shortest, float longest) {
    std::string graph = kGraph;
    const auto fill = [&graph](const std::string& mark, float seconds) {
        for (std::size_t at = graph.find(mark); at != std::string::npos; at = graph.find(mark)) {
            graph.replace(at, mark.size(), std::to_string(seconds));
        }
    };
    fill("LEG_MIN", shortest);
    fill("LEG_MAX", longest);
    return graph;
}

void RunCrowd(benchmark::State& state, float shortestState, float longestState, bool halfFollow) {
    engine::World world;
    Wall({-kHalfWidth, 0.0f}, {4.0f, 2 * kHalfHeight});
    Wall({kHalfWidth, 0.0f}, {4.0f, 2 * kHalfHeight});
    Wall({0.0f, -kHalfHeight}, {2 * kHalfWidth, 4.0f});
    Wall({0.0f, kHalfHeight}, {2 * kHalfWidth, 4.0f});
    Wall({0.0f, 0.0f}, {60.0f, 6.0f});
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->AddComponent<CirclingTarget>();

    EntityBehaviourData settings;
    settings.StructureType = EntityBehaviourData::Structure::EntityBehaviour;
    settings.MovementBehaviour = EntityBehaviourData::EntityMovementBehaviour::EveryPhysicsStep;
    settings._entityBehaviourStateMachine =
        BehaviourGraphFile::Read(
            engine::ParseJsonText(GraphWithStatesOf(shortestState, longestState), nullptr).value(), "crowd")
            .graph;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-kHalfWidth + 8.0f, kHalfWidth - 8.0f);
    std::uniform_real_distribution<float> y(-kHalfHeight + 8.0f, kHalfHeight - 8.0f);
    for (int i = 0; i < kEntities; ++i) {
        engine::GameObject* entity = engine::GameObject::Create("Enemy");
        entity->SetLayer(8);
        entity->transform().SetPosition(engine::Vector3{x(random), y(random), 0.0f});
        auto* body = entity->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetFreezeRotation(true);
        entity->AddComponent<engine::CircleCollider2D>()->SetRadius(1.5f);
        auto* driver = entity->AddComponent<EntityBehaviour>();
        driver->SetupWithSettings(WorldTypes::EntityType::TinkerRobotT0, settings, nullptr, nullptr, false,
                                  nullptr, nullptr);
        driver->Setup(WorldTypes::EntityType::TinkerRobotT0, &target->transform());
        driver->SetCurrentDirection({1.0f, 0.0f});
        driver->EnableUpdate(true);
        if (halfFollow && i % 2 == 1) {
            driver->StateMachine()->CurrentNode = driver->StateMachine()->GetStateByGUID("chase");
            driver->StateMachine()->Started = true;
        }
    }
    for (int frame = 0; frame < 600; ++frame) {  // ten seconds: every state entered, buffers grown
        world.Step(kFrameSeconds);
    }
    const double seconds = bench::RunFrames(state, [&world] { world.Step(kFrameSeconds); });
    state.counters["us/entity/frame"] = seconds * 1e6 / kEntities;
}

void BM_EntityCrowd300Switching(benchmark::State& state) {
    RunCrowd(state, 3.0f, 6.0f, false);
}
// Half roam and half follow for good.
void BM_EntityCrowd300Steady(benchmark::State& state) {
    RunCrowd(state, 1e9f, 1e9f, true);
}

BENCHMARK(BM_EntityCrowd300Switching);
BENCHMARK(BM_EntityCrowd300Steady);

}  // namespace
