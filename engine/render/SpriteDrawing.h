#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDefinition.h"

namespace engine {

class Material;

enum class SpriteDrawMode {
    Simple = 0,  // the sprite's own size
    Sliced = 1,  // stretched to a size, borders (corner radii for shapes) kept
    Tiled = 2,   // repeated to fill a size
};

struct SpriteDrawParams {
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    Vector2 size;  // sliced and tiled only; zero uses the sprite's size
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    const Material* material = nullptr;  // colour change and tint
};

// The drawn size in local units.
Vector2 SpriteDrawSize(const SpriteDefinition& sprite, const SpriteDrawParams& params);
// Draws in local units through the list's current transform (which is restored afterwards).
void DrawSprite(DrawList& list, const SpriteDefinition& sprite, const SpriteDrawParams& params);
// The sprite's convex outline at `drawSize` in local units (masks). Concave polygons give their
// hull.
void SpriteOutline(const SpriteDefinition& sprite, Vector2 drawSize, float pixelsPerUnit,
                   std::vector<Vector2>& out);

}  // namespace engine
