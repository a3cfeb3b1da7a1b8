#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/render/SpriteDefinition.h"
#include "engine/render/SpriteDrawing.h"

namespace engine::ui {

// A texture over a y-up local rectangle (uv 0,0 is the texture's top-left, shown top-left).
void DrawTexture(DrawList& list, TextureId texture, const RectF& localRect, Color tint,
                 const RectF& uv = {0, 0, 1, 1});

// A content sprite over a y-up local rectangle, through the list's current transform (which is
// kept). Simple stretches the whole sprite; Sliced and Tiled keep borders and corner radii at
// `unitsPerSpriteUnit` canvas units per sprite unit.
void DrawSpriteInRect(DrawList& list, const SpriteDefinition& sprite, const RectF& localRect, Color color,
                      SpriteDrawMode mode, float unitsPerSpriteUnit);

}  // namespace engine::ui
