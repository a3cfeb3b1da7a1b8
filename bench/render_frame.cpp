// The render phase with 1000 sprites on screen, flat and four levels deep in the hierarchy,
// against the floor: the same sprites drawn straight into a draw list from precomputed
// transforms and sort keys, with no objects, culling or sorting groups. The ratio counter
// x_draw_list_floor is the engine's cost over that floor; allocations/frame should stay 0. Also
// the software rasteriser on a full 540x960 frame, the cost of a headless screenshot.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/FrameLoop.h"
#include "engine/core/ComponentRegistry.h"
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

// Stands for the game components that sit on the objects above a sprite (views, controllers),
// so that looking up the parent chain meets components that are not the ones searched for.
class Marker : public engine::Component {
    HOPLIN_COMPONENT(Marker)
};
HOPLIN_REGISTER_COMPONENT(Marker);

constexpr int kSprites = 1000;
const char* const kShapes[] = {"Square", "Circle", "RoundedSquare", "Triangle", "Capsule"};

// 25 x 40 places, all inside the camera's view (half extents 3.2 x 5.7), so nothing is culled
// and the engine draws exactly what the floor draws.
engine::Vector3 GridPosition(int i) {
    return {static_cast<float>(i % 25) * 0.25f - 3.0f, static_cast<float>(i / 25) * 0.28f - 5.4f, 0};
}

void StyleSprite(engine::SpriteRenderer& sprite, int i) {
    sprite.SetSprite(kShapes[i % 5]);
    sprite.SetSortingOrder(i % 7);
    sprite.SetColor({0.2f + 0.0008f * static_cast<float>(i), 0.5f, 0.8f, 1});
}

// A camera seeing 540x960 pixels and kSprites sprites spread over its view. When `nested` each
// sprite sits below room / area / entity / body objects (and up to two parts of the body, so
// depths 4 to 6), as the game's views do; the rooms and areas are moved and turned so that the
// sprites' world poses really depend on them.
struct Scene {
    Scene(bool nested, engine::RenderBackend* backend) {
        engine::RenderSystem::Get().SetBackend(backend);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>();
        std::vector<engine::Transform*> areas;
        if (nested) {
            for (int r = 0; r < 5; ++r) {
                engine::GameObject* room = engine::GameObject::Create("Room");
                room->AddComponent<Marker>();
                room->transform().SetPosition({0.5f, -0.25f, 0});
                for (int a = 0; a < 4; ++a) {
                    engine::GameObject* area = engine::GameObject::Create("Area", &room->transform());
                    area->AddComponent<Marker>();
                    area->transform().SetLocalPosition({-0.5f, 0.25f, 0});
                    area->transform().SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(a)});
                    areas.push_back(&area->transform());
                }
            }
        }
        for (int i = 0; i < kSprites; ++i) {
            engine::Transform* parent = nullptr;
            if (nested) {
                engine::Transform* area = areas[static_cast<size_t>(i) % areas.size()];
                engine::GameObject* entity = engine::GameObject::Create("Entity", area);
                entity->AddComponent<Marker>();
                parent = &entity->transform();
                for (int level = 0; level < 1 + i % 3; ++level) {  // body, then parts of it
                    engine::GameObject* part = engine::GameObject::Create("Body", parent);
                    part->AddComponent<Marker>();
                    part->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
                    parent = &part->transform();
                }
            }
            engine::GameObject* object = engine::GameObject::Create("Sprite", parent);
            object->transform().SetPosition(GridPosition(i));
            StyleSprite(*object->AddComponent<engine::SpriteRenderer>(), i);
            renderers.push_back(object->GetComponent<engine::SpriteRenderer>());
        }
        world.Step(1.0f / 60.0f);
    }
    ~Scene() { engine::RenderSystem::Get().SetBackend(nullptr); }

    engine::World world;
    std::vector<engine::SpriteRenderer*> renderers;
};

// The floor: each sprite's final transform, sort key and drawing parameters computed once.
void BM_DrawListFloor1kSprites(benchmark::State& state) {
    struct Item {
        engine::SortKey key;
        engine::Affine2 toScreen;
        const engine::SpriteDefinition* sprite;
        engine::SpriteDrawParams params;
    };
    std::vector<Item> items;
    {
        Scene scene(false, nullptr);
        const engine::Affine2 worldToScreen = engine::Camera::Main()->WorldToScreenMatrix();
        for (const engine::SpriteRenderer* r : scene.renderers) {
            items.push_back({r->OwnSortKey(),
                             worldToScreen * r->LocalToWorld(),
                             r->Sprite(),
                             {r->DrawMode(), r->Size(), r->GetColor(), r->FlipX(), r->FlipY(), nullptr}});
        }
    }
    engine::DrawList list;
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        list.Clear();
        for (const Item& item : items) {
            list.ResetState();
            list.SetSortKey(item.key);
            list.SetTransform(item.toScreen);
            engine::DrawSprite(list, *item.sprite, item.params);
        }
        benchmark::DoNotOptimize(list.Indices().data());
    }
    bench::RecordBaseline("draw_list_floor", timer.Stop());
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DrawListFloor1kSprites);

// The render phase alone (no back end, so no copy of the list): culling, sort keys, sorting
// groups, masks and drawing of every renderer.
void RenderPhase(benchmark::State& state, bool nested) {
    Scene scene(nested, nullptr);
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.Render();
    bench::ReportRatio(state, "draw_list_floor", bench::RunFrames(state, [&render] { render.Render(); }));
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_RenderPhase1kFlatSprites(benchmark::State& state) {
    RenderPhase(state, false);
}
BENCHMARK(BM_RenderPhase1kFlatSprites);

void BM_RenderPhase1kSpritesAtDepth4To6(benchmark::State& state) {
    RenderPhase(state, true);
}
BENCHMARK(BM_RenderPhase1kSpritesAtDepth4To6);

void BM_RasterizeFullFrame1kSprites(benchmark::State& state) {
    engine::NullRenderBackend backend{540, 960};
    Scene scene(false, &backend);
    engine::RenderSystem::Get().Render();
    engine::PixelImage pixels;
    for (auto _ : state) {
        engine::RasterizeDrawList(backend.LastFrame(), engine::Color::Black(), 540, 960, pixels);
        benchmark::DoNotOptimize(pixels.rgba.data());
    }
}
BENCHMARK(BM_RasterizeFullFrame1kSprites)->Unit(benchmark::kMillisecond);

}  // namespace
