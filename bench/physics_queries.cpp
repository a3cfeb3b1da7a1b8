// The physics queries game code runs most: the 180 avoidance rays of a crowd of enemies and
// the 16 circle casts of one elliptical area scan, in a room of 200 bodies, each against the
// same work done with bare Box2D calls: the start-overlap test at the origin, the cast, for
// circles the closing of the gap Box2D's shape cast leaves, and the hits ordered by distance.
// The ratio counter x_box2d_rays / x_box2d_scan is what the wrapper (colliders, layers,
// triggers, result buffers) costs on top.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "bench/support/Baseline.h"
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

// The box around a segment from a to b widened by a radius and Box2D's slop (metres).
b2AABB Around(b2Vec2 a, b2Vec2 b, float radius) {
    const float margin = radius + b2_linearSlop;
    b2AABB box;
    box.lowerBound = {std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin};
    box.upperBound = {std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin};
    return box;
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

// The closest solid hit of each ray with Box2D alone: a solid fixture holding the origin is a
// hit at 0, as the engine's start-overlap rule has it.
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
    struct Holding : b2QueryCallback {
        b2Vec2 point;
        b2Fixture* found = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            if (!fixture->IsSensor() && fixture->TestPoint(point))
                found = fixture;
            return true;  // the engine tests every fixture there too
        }
    };
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        int hits = 0;
        for (std::size_t i = 0; i < kRays; ++i) {
            Holding holding;
            holding.point = Metres(room.rayOrigins[i]);
            Box2D().QueryAABB(&holding, Around(holding.point, holding.point, 0.0f));
            Closest callback;
            const Vector2 end = room.rayOrigins[i] + room.rayDirections[i] * kRayLength;
            Box2D().RayCast(&callback, Metres(room.rayOrigins[i]), Metres(end));
            hits += holding.found != nullptr || callback.hit != nullptr;
        }
        benchmark::DoNotOptimize(hits);
    }
    bench::RecordBaseline("box2d_rays", timer.Stop());
}
BENCHMARK(BM_Box2DRaycasts);

void BM_EngineRaycasts(benchmark::State& state) {
    Room& room = TheRoom();
    engine::RaycastHit2D hit;
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        int hits = 0;
        for (std::size_t i = 0; i < kRays; ++i) {
            hits += engine::Physics2D::Raycast(room.rayOrigins[i], room.rayDirections[i], kRayLength,
                                               engine::LayerMask::kEverything, hit,
                                               engine::QueryTriggers::Ignore);
        }
        benchmark::DoNotOptimize(hits);
    }
    bench::ReportRatio(state, "box2d_rays", timer.Stop());
}
BENCHMARK(BM_EngineRaycasts);

// Gap between a fixture's seen surface and a circle (metres; 0 or less when they touch), and
// the closest points of their cores.
b2DistanceOutput CoreDistance(const b2Fixture& fixture, b2Vec2 centre) {
    b2Vec2 point{0, 0};
    b2DistanceInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.m_vertices = &point;
    input.proxyB.m_count = 1;
    input.proxyB.m_radius = 0.0f;
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.Set(centre, 0.0f);
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

float SeenRadius(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : shape.m_radius - b2_polygonRadius;
}

float Gap(const b2Fixture& fixture, b2Vec2 centre, float radius) {
    return CoreDistance(fixture, centre).distance - SeenRadius(fixture) - radius;
}

// The same sweeps with Box2D alone: what overlaps the circle at the centre is a hit at 0; then
// a broad-phase query around each sweep, b2ShapeCast on every candidate and the gap it leaves
// closed by moving the circle on by the remaining distance (at most 8 steps); the nearest hit
// per fixture, ordered by distance.
void BM_Box2DScanCircleCasts(benchmark::State& state) {
    Room& room = TheRoom();
    constexpr float kTouching = 10.0f * b2_epsilon;
    struct Hit {
        const b2Fixture* fixture;
        float fraction;
        b2Vec2 normal;
    };
    struct Sweep : b2QueryCallback {
        b2Vec2 start;
        b2Vec2 translation;
        float radius = 0.0f;
        bool startOnly = false;
        std::array<Hit, 64> hits{};
        std::size_t count = 0;

        void Keep(const b2Fixture* fixture, float fraction, b2Vec2 normal) {
            for (std::size_t i = 0; i < count; ++i) {
                if (hits[i].fixture == fixture) {
                    hits[i].fraction = std::min(hits[i].fraction, fraction);
                    return;
                }
            }
            if (count < hits.size())
                hits[count++] = {fixture, fraction, normal};
        }
        bool ReportFixture(b2Fixture* fixture) override {
            if (startOnly) {
                if (Gap(*fixture, start, radius) <= kTouching)
                    Keep(fixture, 0.0f, -translation);
                return true;
            }
            b2Vec2 centre{0, 0};
            b2ShapeCastInput input;
            input.proxyA.Set(fixture->GetShape(), 0);
            input.proxyA.m_radius = SeenRadius(*fixture) + b2_polygonRadius;
            input.proxyB.m_vertices = &centre;
            input.proxyB.m_count = 1;
            input.proxyB.m_radius = radius + b2_polygonRadius;
            input.transformA = fixture->GetBody()->GetTransform();
            input.transformB.Set(start, 0.0f);
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input))
                return true;
            const float length = translation.Length();
            float fraction = output.lambda;
            b2DistanceOutput closest = CoreDistance(*fixture, start + fraction * translation);
            float gap = closest.distance - SeenRadius(*fixture) - radius;
            for (int step = 0; step < 8 && gap > kTouching && fraction <= 1.0f; ++step) {
                fraction += gap / length;
                closest = CoreDistance(*fixture, start + fraction * translation);
                gap = closest.distance - SeenRadius(*fixture) - radius;
            }
            if (fraction <= 1.0f) {
                b2Vec2 normal = closest.pointB - closest.pointA;
                normal.Normalize();
                Keep(fixture, fraction, normal);
            }
            return true;
        }
    };
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        int found = 0;
        for (int k = 0; k < kCasts; ++k) {
            const ScanCast cast = ScanCastAt(k);
            Sweep sweep;
            sweep.start = Metres(room.scanCentre);
            sweep.translation = Metres(cast.direction * cast.distance);
            sweep.radius = engine::ToMetres(cast.radius);
            sweep.startOnly = true;
            Box2D().QueryAABB(&sweep, Around(sweep.start, sweep.start, sweep.radius));
            sweep.startOnly = false;
            Box2D().QueryAABB(&sweep, Around(sweep.start, sweep.start + sweep.translation, sweep.radius));
            std::sort(sweep.hits.begin(), sweep.hits.begin() + static_cast<std::ptrdiff_t>(sweep.count),
                      [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
            found += static_cast<int>(sweep.count);
        }
        benchmark::DoNotOptimize(found);
    }
    bench::RecordBaseline("box2d_scan", timer.Stop());
}
BENCHMARK(BM_Box2DScanCircleCasts);

void BM_EngineScanCircleCasts(benchmark::State& state) {
    Room& room = TheRoom();
    std::array<engine::RaycastHit2D, 64> hits;
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        int found = 0;
        for (int k = 0; k < kCasts; ++k) {
            const ScanCast cast = ScanCastAt(k);
            found += engine::Physics2D::CircleCastAll(room.scanCentre, cast.radius, cast.direction,
                                                      cast.distance, engine::LayerMask::kEverything, hits);
        }
        benchmark::DoNotOptimize(found);
    }
    bench::ReportRatio(state, "box2d_scan", timer.Stop());
}
BENCHMARK(BM_EngineScanCircleCasts);

}  // namespace
