// The render phase with many sprites on screen against the bare cost of tessellating the same
// number of shapes into a draw list, and the heap allocations of a steady frame (the goal is
// none). Also the software rasteriser on a full 540x960 frame, the cost of a headless
// screenshot.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 1000;
const char* const kShapes[] = {"Square", "Circle", "RoundedSquare", "Triangle", "Capsule"};

// A camera seeing 540x960 pixels and kSprites sprites spread over its view.
struct Scene {
    Scene() {
        engine::RenderSystem::Get().SetBackend(&backend);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>();
        for (int i = 0; i < kSprites; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Sprite");
            object->transform().SetPosition(
                {static_cast<float>(i % 25) * 0.4f - 5.0f, static_cast<float>(i / 25) * 0.28f - 5.6f, 0});
            auto* sprite = object->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite(kShapes[i % 5]);
            sprite->SetSortingOrder(i % 7);
            sprite->SetColor({0.2f + 0.0008f * static_cast<float>(i), 0.5f, 0.8f, 1});
        }
        world.Step(1.0f / 60.0f);
    }
    ~Scene() { engine::RenderSystem::Get().SetBackend(nullptr); }

    engine::World world;
    engine::NullRenderBackend backend{540, 960};
};

void BM_RenderPhase1kSprites(benchmark::State& state) {
    Scene scene;
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.Render();
    const long long before = bench::AllocationCount();
    for (auto _ : state)
        render.Render();
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RenderPhase1kSprites);

// The floor: the same number of shapes straight into a list, no objects, sorting or culling.
void BM_DrawListOnly1kShapes(benchmark::State& state) {
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        for (int i = 0; i < kSprites; ++i) {
            const float x = static_cast<float>(i % 25) * 21.0f;
            const float y = static_cast<float>(i / 25) * 24.0f;
            if (i % 2)
                list.FillCircle({x, y}, 10.0f, engine::Color::White());
            else
                list.FillRect({x, y, 20, 20}, engine::Color::White());
        }
        benchmark::DoNotOptimize(list.Indices().data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DrawListOnly1kShapes);

void BM_RasterizeFullFrame1kSprites(benchmark::State& state) {
    Scene scene;
    engine::RenderSystem::Get().Render();
    engine::PixelImage pixels;
    for (auto _ : state) {
        engine::RasterizeDrawList(scene.backend.LastFrame(), engine::Color::Black(), 540, 960, pixels);
        benchmark::DoNotOptimize(pixels.rgba.data());
    }
}
BENCHMARK(BM_RasterizeFullFrame1kSprites)->Unit(benchmark::kMillisecond);

}  // namespace
