#include "engine/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawing.h"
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

void TilemapRenderer::Draw(const RenderContext& context) {
    const Tilemap* map = Map();
    if (!map)
        return;
    const Affine2 localToWorld = LocalToWorld();
    const Vector2 cell = map->CellSize();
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
    const int x0 = std::max(0, static_cast<int>(std::floor(minX / cell.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY / cell.y)) - 1);
    const int x1 = std::min(map->Width() - 1, static_cast<int>(std::ceil(maxX / cell.x)) + 1);
    const int y1 = std::min(map->Height() - 1, static_cast<int>(std::ceil(maxY / cell.y)) + 1);

    const TileSet& set = map->GetTileSet();
    SpriteDrawParams params;
    params.mode = SpriteDrawMode::Sliced;
    params.size = cell;
    params.color = map->GetColor();
    params.material = SharedMaterial().get();
    const Affine2 toScreen = context.worldToScreen * localToWorld;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const SpriteDefinition* sprite = set.SpriteFor(map->GetTile(x, y));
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

}  // namespace engine
