#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"
#include "engine/render/TextureStore.h"

namespace engine {

enum class SpriteShape {
    Rect = 0,
    RoundedRect = 1,
    Circle = 2,
    Ellipse = 3,
    Polygon = 4,
    Capsule = 5,
    Image = 6,
};

// Borders of a sliced sprite, in local units for shapes and in image pixels for images.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// A sprite as content defines it (content/sprites/*.json). Units are world units at scale 1,
// y up. Images take their size from pixels / pixelsPerUnit unless a size is given.
struct SpriteDefinition {
    std::string name;
    SpriteShape shape = SpriteShape::Rect;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner
    Color color = Color::White();
    float cornerRadius = 0.0f;    // rounded rects
    std::vector<Vector2> points;  // polygons, local units around the pivot
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;  // local units, drawn inside the shape
    std::string image;          // path below the content folder
    RectF imageRect;            // part of the image in pixels (atlas); empty: the whole image
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
    TextureId texture;  // resolved when the image is loaded

    // The rectangle of the sprite at `drawSize` in local units, placed by the pivot.
    RectF LocalRect(Vector2 drawSize) const {
        return {-pivot.x * drawSize.x, -pivot.y * drawSize.y, drawSize.x, drawSize.y};
    }
};

}  // namespace engine
