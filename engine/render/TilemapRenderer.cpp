#include "engine/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialShading.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TileSet.h"
#include "engine/render/Tilemap.h"

HOPLIN_REGISTER_COMPONENT(engine::TilemapRenderer);

namespace engine {

Tilemap* TilemapRenderer::Map() const {
    return gameObject().GetComponent<Tilemap>();
}

bool TilemapRenderer::GetWorldBounds(Bounds& out) const {
    const Tilemap* map = Map();
    if (!map || map->Width() == 0 || map->Height() == 0)
        return false;
    out = map->WorldBounds();
    return true;
}

TilemapRenderer::CellRange TilemapRenderer::VisibleCells(const RenderContext& context, const Tilemap& map,
                                                         const Affine2& localToWorld) const {
    const Vector2 cell = map.CellSize();
    // The visible cell range: the view's corners taken into the map's local frame.
    const Bounds view = context.camera.ViewBounds();
    const Affine2 worldToLocal = localToWorld.Inverse();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vector2 corner : {Vector2{view.Min().x, view.Min().y}, Vector2{view.Max().x, view.Min().y},
                                 Vector2{view.Max().x, view.Max().y}, Vector2{view.Min().x, view.Max().y}}) {
        const Vector2 p = worldToLocal.Apply(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {std::max(0, static_cast<int>(std::floor(minX / cell.x)) - 1),
            std::max(0, static_cast<int>(std::floor(minY / cell.y)) - 1),
            std::min(map.Width() - 1, static_cast<int>(std::ceil(maxX / cell.x)) + 1),
            std::min(map.Height() - 1, static_cast<int>(std::ceil(maxY / cell.y)) + 1)};
}

void TilemapRenderer::DrawCells(const RenderContext& context, const Tilemap& map, const Affine2& toScreen,
                                const CellRange& cells) const {
    const Vector2 cell = map.CellSize();
    const TileSet& set = map.GetTileSet();
    SpriteDrawParams params;
    params.mode = SpriteDrawMode::Sliced;
    params.size = cell;
    params.color = map.GetColor();
    params.material = SharedMaterial().get();
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            const SpriteDefinition* sprite = set.SpriteFor(map.GetTile(x, y));
            if (!sprite)
                continue;
            // The sprite's pivot sits at the cell's centre.
            const Vector2 centre{(static_cast<float>(x) + 0.5f) * cell.x,
                                 (static_cast<float>(y) + 0.5f) * cell.y};
            const Vector2 pivotOffset{(sprite->pivot.x - 0.5f) * cell.x, (sprite->pivot.y - 0.5f) * cell.y};
            context.list.SetTransform(toScreen * Affine2::Translation(centre + pivotOffset));
            DrawSprite(context.list, *sprite, params);
        }
    }
}

namespace {

// The shading of the material drawn with last: tile maps share their material, and reading the
// shading looks up five of its named parameters, while a material's id and count of changes
// tell at once that it is the same.
const MaterialShading& ShadingOfShared(const Material& material) {
    static std::uint64_t materialId = 0;
    static std::uint64_t materialChanges = 0;
    static MaterialShading shading;
    if (materialId != material.Id() || materialChanges != material.Changes()) {
        shading = ShadingOf(material);
        materialId = material.Id();
        materialChanges = material.Changes();
    }
    return shading;
}

}  // namespace

// Everything DrawCells reads: the placement, the cells and their tiles, the set and sprites the
// tiles name, the colour and the material's shading (its greyscale tween at the start of play
// would otherwise redraw every cell for every frame of it).
void TilemapRenderer::CollectInputs(const Tilemap& map, const Affine2& toScreen, const CellRange& cells) {
    inputs_.Clear();
    inputs_.Add(toScreen);
    inputs_.Add(cells);
    inputs_.Add(map.CellSize());
    inputs_.Add(map.GetColor());
    inputs_.Add(&map.GetTileSet());
    inputs_.Add(TileSetLibrary::Generation());
    inputs_.Add(SpriteLibrary::Generation());
    const Material* material = SharedMaterial().get();
    inputs_.Add(material != nullptr);
    if (material)
        inputs_.Add(ShadingOfShared(*material));
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x)
            inputs_.Add(map.GetTile(x, y));
    }
}

void TilemapRenderer::Draw(const RenderContext& context) {
    const Tilemap* map = Map();
    if (!map)
        return;
    const Affine2 localToWorld = LocalToWorld();
    const CellRange cells = VisibleCells(context, *map, localToWorld);
    const Affine2 toScreen = context.worldToScreen * localToWorld;
    CollectInputs(*map, toScreen, cells);
    // Set from the inputs, so the transform a replay leaves behind is the one drawing would.
    context.list.SetTransform(toScreen);
    keptDrawing_.DrawOrReplay(context.list, inputs_, [&] { DrawCells(context, *map, toScreen, cells); });
}

}  // namespace engine
