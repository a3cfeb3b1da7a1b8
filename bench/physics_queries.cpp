// The physics queries game code runs most: the 180 avoidance rays of a crowd of enemies and
// the 16 circle casts of one elliptical area scan, in a room of 200 bodies, each against the
// bare Box2D calls on the same shapes (what the wrapper's filtering, start-overlap rule,
// sorting and gap closing cost on top).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Angles.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsScale.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Vector2;

constexpr float kRoomSize = 1200.0f;  // world units, walls on the four sides
constexpr int kBodies = 200;
constexpr float kRayLength = 120.0f;  // avoidance rays look a few body lengths ahead
constexpr int kRays = 180;
constexpr float kScanRadius = 51.0f;  // a zap radius of 3 stat units
constexpr int kCasts = 16;

// 200 enemies (dynamic circles, some with a child trigger) and four walls, built once.
struct Room {
    Room() {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> coordinate(40.0f, kRoomSize - 40.0f);
        std::uniform_real_distribution<float> size(6.0f, 14.0f);
        for (int i = 0; i < kBodies; ++i) {
            engine::GameObject* enemy = engine::GameObject::Create("Enemy");
            enemy->SetLayer(8);
            enemy->transform().SetPosition(Vector2{coordinate(random), coordinate(random)});
            enemy->AddComponent<engine::Rigidbody2D>();
            enemy->AddComponent<engine::CircleCollider2D>()->SetRadius(size(random));
            if (i % 4 == 0) {
                engine::GameObject* aura = engine::GameObject::Create("Aura", &enemy->transform());
                auto* trigger = aura->AddComponent<engine::CircleCollider2D>();
                trigger->SetRadius(25.0f);
                trigger->SetIsTrigger(true);
            }
        }
        const float half = kRoomSize / 2;
        const Vector2 centres[] = {{half, -10}, {half, kRoomSize + 10}, {-10, half}, {kRoomSize + 10, half}};
        const Vector2 sizes[] = {
            {kRoomSize + 40, 20}, {kRoomSize + 40, 20}, {20, kRoomSize}, {20, kRoomSize}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* wall = engine::GameObject::Create("Wall");
            wall->transform().SetPosition(centres[i]);
            wall->AddComponent<engine::BoxCollider2D>()->SetSize(sizes[i]);
        }
        for (int i = 0; i < kRays; ++i) {
            rayOrigins[static_cast<std::size_t>(i)] = {coordinate(random), coordinate(random)};
            rayDirections[static_cast<std::size_t>(i)] =
                engine::Mathf::DirectionFromAngle(static_cast<float>(i) * 2.0f);
        }
        scanCentre = {kRoomSize / 2, kRoomSize / 2};
    }

    engine::World world;
    std::array<Vector2, kRays> rayOrigins{};
    std::array<Vector2, kRays> rayDirections{};
    Vector2 scanCentre;
};

Room& TheRoom() {
    static Room room;
    return room;
}

b2World& Box2D() {
    return engine::PhysicsWorld::Instance().Box2D();
}

b2Vec2 Metres(Vector2 v) {
    return {engine::ToMetres(v.x), engine::ToMetres(v.y)};
}

// One elliptical scan's cast k: direction and length as the world controller computes them.
struct ScanCast {
    Vector2 direction;
    float distance;
    float radius;
};

ScanCast ScanCastAt(int k) {
    const float width = 2.0f * kScanRadius;
    const float height = 1.5f * kScanRadius;
    const float castRadius = 0.1f * std::min(width, height);
    const Vector2 point = engine::Mathf::DirectionFromAngle(static_cast<float>(k) * 22.5f);
    const Vector2 onEllipse{point.x * width / 2, point.y * height / 2};
    return {onEllipse.Normalized(), onEllipse.Magnitude() - castRadius / 2, castRadius};
}

void BM_EngineRaycasts(benchmark::State& state) {
    Room& room = TheRoom();
    engine::RaycastHit2D hit;
    for (auto _ : state) {
        int hits = 0;
        for (std::size_t i = 0; i < kRays; ++i) {
            hits += engine::Physics2D::Raycast(room.rayOrigins[i], room.rayDirections[i], kRayLength,
                                               engine::LayerMask::kEverything, hit,
                                               engine::QueryTriggers::Ignore);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_EngineRaycasts);

// The closest solid hit of each ray, straight from Box2D.
void BM_Box2DRaycasts(benchmark::State& state) {
    Room& room = TheRoom();
    struct Closest : b2RayCastCallback {
        b2Fixture* hit = nullptr;
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
            if (fixture->IsSensor())
                return -1.0f;
            hit = fixture;
            return fraction;
        }
    };
    for (auto _ : state) {
        int hits = 0;
        for (std::size_t i = 0; i < kRays; ++i) {
            Closest callback;
            const Vector2 end = room.rayOrigins[i] + room.rayDirections[i] * kRayLength;
            Box2D().RayCast(&callback, Metres(room.rayOrigins[i]), Metres(end));
            hits += callback.hit != nullptr;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Box2DRaycasts);

void BM_EngineScanCircleCasts(benchmark::State& state) {
    Room& room = TheRoom();
    std::array<engine::RaycastHit2D, 64> hits;
    for (auto _ : state) {
        int found = 0;
        for (int k = 0; k < kCasts; ++k) {
            const ScanCast cast = ScanCastAt(k);
            found += engine::Physics2D::CircleCastAll(room.scanCentre, cast.radius, cast.direction,
                                                      cast.distance, engine::LayerMask::kEverything, hits);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_EngineScanCircleCasts);

// The same sweeps with Box2D alone: a broad-phase query around each sweep and b2ShapeCast on
// every candidate (no start overlaps, no ordering, no gap closing).
void BM_Box2DScanCircleCasts(benchmark::State& state) {
    Room& room = TheRoom();
    struct Sweep : b2QueryCallback {
        b2Vec2 start;
        b2Vec2 translation;
        b2Vec2 centre{0, 0};
        b2DistanceProxy circle;
        int hits = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            b2ShapeCastInput input;
            input.proxyA.Set(fixture->GetShape(), 0);
            input.proxyB = circle;
            input.transformA = fixture->GetBody()->GetTransform();
            input.transformB.Set(start, 0.0f);
            input.translationB = translation;
            b2ShapeCastOutput output;
            hits += b2ShapeCast(&output, &input);
            return true;
        }
    };
    for (auto _ : state) {
        int found = 0;
        for (int k = 0; k < kCasts; ++k) {
            const ScanCast cast = ScanCastAt(k);
            Sweep sweep;
            sweep.start = Metres(room.scanCentre);
            sweep.translation = Metres(cast.direction * cast.distance);
            sweep.circle.m_vertices = &sweep.centre;
            sweep.circle.m_count = 1;
            sweep.circle.m_radius = engine::ToMetres(cast.radius);
            const b2Vec2 end = sweep.start + sweep.translation;
            const float r = sweep.circle.m_radius;
            b2AABB box;
            box.lowerBound = {std::min(sweep.start.x, end.x) - r, std::min(sweep.start.y, end.y) - r};
            box.upperBound = {std::max(sweep.start.x, end.x) + r, std::max(sweep.start.y, end.y) + r};
            Box2D().QueryAABB(&sweep, box);
            found += sweep.hits;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Box2DScanCircleCasts);

}  // namespace
