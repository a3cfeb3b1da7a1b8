/*
 * Turns y-up local rectangles into draw-list calls: a texture becomes one quad, and a sprite is
 * drawn under a temporary transform placed at its pivot and scaled for the mode.
 */
#include "engine/ui/UiDrawing.h"

namespace engine::ui {

void DrawTexture(DrawList& list, TextureId texture, const RectF& localRect, Color tint, const RectF& uv) {
    // Bottom() is the larger y, hence the top edge here; corners and uvs both start at the
    // upper-left and run in the same order, which keeps the image upright.
    const float top = localRect.Bottom();
    list.Quad(texture,
              {Vector2{localRect.x, top},
               {localRect.Right(), top},
               {localRect.Right(), localRect.y},
               {localRect.x, localRect.y}},
              {Vector2{uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Bottom()}, {uv.x, uv.Bottom()}},
              tint);
}

void DrawSpriteInRect(DrawList& list, const SpriteDefinition& sprite, const RectF& localRect, Color color,
                      SpriteDrawMode mode, float unitsPerSpriteUnit) {
    if (localRect.width <= 0.0f || localRect.height <= 0.0f)
        return;
    const Affine2 saved = list.CurrentTransform();
    const Vector2 size{localRect.width, localRect.height};
    const Vector2 pivotPoint{localRect.x + sprite.pivot.x * size.x, localRect.y + sprite.pivot.y * size.y};
    SpriteDrawParams params;
    params.color = color;
    if (mode == SpriteDrawMode::Simple) {
        const Vector2 natural = SpriteDrawSize(sprite, params);
        // A zero natural size collapses that axis instead of dividing by zero.
        const Vector2 stretch{natural.x != 0.0f ? size.x / natural.x : 0.0f,
                              natural.y != 0.0f ? size.y / natural.y : 0.0f};
        list.SetTransform(saved * Affine2::Translation(pivotPoint) * Affine2::Scaling(stretch));
    } else {
        const float k = unitsPerSpriteUnit > 0.0f ? unitsPerSpriteUnit : 1.0f;
        params.mode = mode;
        // Dividing by k and scaling back by k keeps the outer size but makes a border k units per
        // sprite unit: 300x100 at k 100 is laid out as 3x1, then enlarged.
        params.size = size / k;
        list.SetTransform(saved * Affine2::Translation(pivotPoint) * Affine2::Scaling({k, k}));
    }
    DrawSprite(list, sprite, params);
    list.SetTransform(saved);
}

}  // namespace engine::ui
