/*
 * Turns a sprite definition into draw list calls, and into the outline that masks are cut with.
 * DrawSprite takes the size from SpriteDrawSize, places it by the pivot and passes the local
 * rectangle to a helper for a plain, sliced or tiled image, or for a shape. The helpers work in
 * local units and leave the list's transform alone; DrawSprite sets the flips and restores the
 * transform. SpriteOutline starts from the same rectangle, radius and point placement as the
 * drawing code.
 */
#include "engine/render/SpriteDrawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/ShapeOutlines.h"

namespace engine {
namespace {

Color Paint(Color spriteColor, const SpriteDrawParams& params) {
    // The material shades the sprite's own colour first and the renderer's colour multiplies the
    // result, so a tint is not seen by Shade.
    const Color shaded = params.material ? params.material->Shade(spriteColor) : spriteColor;
    return shaded * params.color;
}

float ShapeRadius(const SpriteDefinition& sprite, const RectF& rect) {
    // A capsule ignores cornerRadius and rounds by half its shorter side: a 2 x 1 rectangle gets
    // radius 0.5, which makes its short ends half circles.
    if (sprite.shape == SpriteShape::Capsule)
        return std::min(rect.width, rect.height) * 0.5f;
    return sprite.cornerRadius;
}

// Polygon points moved and stretched with the sprite's rectangle.
void PlacePolygonPoints(const SpriteDefinition& sprite, const RectF& rect, std::vector<Vector2>& out) {
    // An axis on which the sprite has no size keeps scale 1, which avoids a division by zero.
    const Vector2 scale{sprite.size.x != 0 ? rect.width / sprite.size.x : 1.0f,
                        sprite.size.y != 0 ? rect.height / sprite.size.y : 1.0f};
    const Vector2 offset = rect.Center() - sprite.LocalRect(sprite.size).Center();
    for (const Vector2 p : sprite.points)
        out.push_back(Vector2{p.x * scale.x, p.y * scale.y} + offset);
}

// uv rectangle (0..1, y down) of a part of the image given in image pixels.
RectF ImageUv(const SpriteDefinition& sprite, const RectF& pixels) {
    const std::optional<TextureStore::Size> size = TextureStore::SizeOf(sprite.texture);
    // Without a usable texture size the pixels cannot be converted, so the whole image is used.
    // Otherwise a 64 x 32 part at (64, 32) of a 256 x 128 image gives {0.25, 0.25, 0.25, 0.25}.
    if (!size || size->width <= 0 || size->height <= 0)
        return {0, 0, 1, 1};
    const float w = static_cast<float>(size->width);
    const float h = static_cast<float>(size->height);
    return {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

// A local rectangle (y up) textured with a uv rectangle (y down).
void ImageQuad(DrawList& list, TextureId texture, const RectF& rect, const RectF& uv, Color tint) {
    // With y up, rect.Bottom() is the upper edge on screen, so it is paired with uv.y, the image's
    // top row. Corners and uvs must stay in the same order or the image turns or flips.
    list.Quad(texture,
              {Vector2{rect.x, rect.Bottom()},
               {rect.Right(), rect.Bottom()},
               {rect.Right(), rect.y},
               {rect.x, rect.y}},
              {Vector2{uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Bottom()}, {uv.x, uv.Bottom()}},
              tint);
}

void DrawShape(DrawList& list, const SpriteDefinition& sprite, const RectF& rect,
               const SpriteDrawParams& params) {
    const Color fill = Paint(sprite.color, params);
    const Color outline = Paint(sprite.outlineColor, params);
    // The test uses the definition's own alpha, not the painted one, so a renderer faded to zero
    // still issues the stroke.
    const bool hasOutline = sprite.outlineWidth > 0.0f && sprite.outlineColor.a > 0.0f;
    switch (sprite.shape) {
        case SpriteShape::Rect:
        case SpriteShape::Image:
            // An image arrives here when its texture is not valid, and shows as a rectangle in the
            // sprite's colour.
            list.FillRect(rect, fill);
            if (hasOutline)
                list.StrokeRect(rect, outline, sprite.outlineWidth);
            break;
        case SpriteShape::RoundedRect:
        case SpriteShape::Capsule:
            // The radius is in local units and does not grow with the rectangle, so a stretched
            // rounded rectangle keeps its corners. A capsule's radius is worked out again from the
            // new sides.
            list.FillRoundedRect(rect, ShapeRadius(sprite, rect), fill);
            if (hasOutline)
                list.StrokeRoundedRect(rect, ShapeRadius(sprite, rect), outline, sprite.outlineWidth);
            break;
        case SpriteShape::Circle:
        case SpriteShape::Ellipse: {
            const Vector2 radii{rect.width * 0.5f, rect.height * 0.5f};
            list.FillEllipse(rect.Center(), radii, fill);
            if (hasOutline)
                list.StrokeEllipse(rect.Center(), radii, outline, sprite.outlineWidth);
            break;
        }
        case SpriteShape::Polygon: {
            // The buffer outlives the call to keep its capacity, as DrawTiledShape may come here
            // once per cell. It has to be cleared first because PlacePolygonPoints appends.
            thread_local std::vector<Vector2> points;
            points.clear();
            PlacePolygonPoints(sprite, rect, points);
            list.FillPolygon(points, fill);
            if (hasOutline)
                list.StrokePolyline(points, outline, sprite.outlineWidth, true);
            break;
        }
    }
}

void DrawSlicedImage(DrawList& list, const SpriteDefinition& sprite, const RectF& rect, Color tint) {
    const SpriteBorder& b = sprite.border;
    // Borders are in image pixels and the rectangle in local units; dividing by ppu takes one to
    // the other. A zero or negative value falls back to the definition's default of 100.
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    // Borders shrink together when the draw size is smaller than both borders.
    const float fitX = std::min(1.0f, rect.width * ppu / std::max(0.001f, b.left + b.right));
    const float fitY = std::min(1.0f, rect.height * ppu / std::max(0.001f, b.bottom + b.top));
    // Four cuts per axis bound three columns and three rows. With borders of 20 and 20 pixels, ppu
    // 100 and a width of 0.2, fitX is 0.2 * 100 / 40 = 0.5: both borders become 0.1 wide and the
    // middle column has no width left.
    const float xs[4] = {rect.x, rect.x + b.left / ppu * fitX, rect.Right() - b.right / ppu * fitX,
                         rect.Right()};
    const float ys[4] = {rect.y, rect.y + b.bottom / ppu * fitY, rect.Bottom() - b.top / ppu * fitY,
                         rect.Bottom()};
    const RectF px = sprite.imageRect;
    // The source cuts are not scaled by fitX or fitY, so a shrunk border still shows its full
    // strip of the image, only smaller.
    const float us[4] = {px.x, px.x + b.left, px.Right() - b.right, px.Right()};
    // Image rows run top-down while local y runs up.
    const float vs[4] = {px.Bottom(), px.Bottom() - b.bottom, px.y + b.top, px.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const RectF cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Happens where a border is zero or the borders use up the whole size; such a cell has
            // nothing to draw.
            if (cell.IsEmpty())
                continue;
            // Since vs falls as the row rises, the cell's top cut vs[row + 1] is the smaller value
            // and becomes the origin. In an image 100 pixels high with a bottom border of 20, row
            // 0 reads pixels 80 to 100.
            const RectF source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            ImageQuad(list, sprite.texture, cell, ImageUv(sprite, source), tint);
        }
    }
}

void DrawTiledImage(DrawList& list, const SpriteDefinition& sprite, const RectF& rect, Color tint) {
    const Vector2 cell = sprite.size;
    // A cell without size would never advance the loops below.
    if (cell.x <= 0.0f || cell.y <= 0.0f)
        return;
    const RectF full = ImageUv(sprite, sprite.imageRect);
    // Tiles start at the bottom-left corner and the last one is cut: a width of 2.5 with cells of
    // 1 gives 1, 1 and 0.5. The small margin keeps float error in the running sum from adding a
    // sliver tile at the end.
    for (float y = rect.y; y < rect.Bottom() - 1e-5f; y += cell.y) {
        const float h = std::min(cell.y, rect.Bottom() - y);
        for (float x = rect.x; x < rect.Right() - 1e-5f; x += cell.x) {
            const float w = std::min(cell.x, rect.Right() - x);
            // A cut tile keeps the image's bottom-left part.
            const RectF uv{full.x, full.y + full.height * (1.0f - h / cell.y), full.width * (w / cell.x),
                           full.height * (h / cell.y)};
            ImageQuad(list, sprite.texture, {x, y, w, h}, uv, tint);
        }
    }
}

void DrawTiledShape(DrawList& list, const SpriteDefinition& sprite, const RectF& rect,
                    const SpriteDrawParams& params) {
    // Shapes tile as a whole number of cells stretched to fill, since a cut circle has no art.
    const int nx = std::max(1, static_cast<int>(std::lround(rect.width / std::max(0.001f, sprite.size.x))));
    const int ny = std::max(1, static_cast<int>(std::lround(rect.height / std::max(0.001f, sprite.size.y))));
    // A width of 2.4 with a sprite 1 wide rounds to 2 cells of 1.2; a width of 0.3 still gets one
    // cell, because the count never falls below 1. Each cell is a full DrawShape, with its own
    // outline.
    const Vector2 cell{rect.width / static_cast<float>(nx), rect.height / static_cast<float>(ny)};
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i)
            DrawShape(list, sprite, {rect.x + cell.x * i, rect.y + cell.y * j, cell.x, cell.y}, params);
    }
}

// Builds the hull in two sweeps over points sorted by x, then y: the lower chain from left to
// right, the upper one back again. The result runs counter-clockwise with y up. Points on one
// straight line collapse to the two end points, which SpriteMask::ScreenPolygon turns down as no
// shape.
void ConvexHull(std::vector<Vector2>& points) {
    if (points.size() < 3)
        return;
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vector2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // A cross product of zero or less means the last kept point lies on or inside the edge to
        // the new one. Including zero also drops duplicates and points in the middle of an edge.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The rightmost point already ends the lower chain, so the sweep begins one before it. The
    // bound `lower` stops the popping from eating into that chain.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The upper sweep ends on the starting point again, so the last entry is a repeat and is
    // dropped.
    hull.resize(k > 1 ? k - 1 : k);
    points = std::move(hull);
}

}  // namespace

Vector2 SpriteDrawSize(const SpriteDefinition& sprite, const SpriteDrawParams& params) {
    if (params.mode == SpriteDrawMode::Simple || (params.size.x <= 0.0f && params.size.y <= 0.0f))
        return sprite.size;
    // Once one axis is positive the other is taken as given: {2, 0} yields no height rather than
    // the sprite's own.
    return {std::max(0.0f, params.size.x), std::max(0.0f, params.size.y)};
}

void DrawSprite(DrawList& list, const SpriteDefinition& sprite, const SpriteDrawParams& params) {
    const Affine2 saved = list.CurrentTransform();
    // The scaling stands on the right and so acts first, in local units, where LocalRect has put
    // the pivot at the origin. The sprite therefore mirrors about its pivot.
    if (params.flipX || params.flipY)
        list.SetTransform(saved *
                          Affine2::Scaling({params.flipX ? -1.0f : 1.0f, params.flipY ? -1.0f : 1.0f}));
    const RectF rect = sprite.LocalRect(SpriteDrawSize(sprite, params));
    const bool image = sprite.shape == SpriteShape::Image && sprite.texture.IsValid();
    if (image) {
        // Images start from white, so the definition's colour does not tint them.
        const Color tint = Paint(Color::White(), params);
        if (params.mode == SpriteDrawMode::Sliced)
            DrawSlicedImage(list, sprite, rect, tint);
        else if (params.mode == SpriteDrawMode::Tiled)
            DrawTiledImage(list, sprite, rect, tint);
        else
            ImageQuad(list, sprite.texture, rect, ImageUv(sprite, sprite.imageRect), tint);
    } else if (params.mode == SpriteDrawMode::Tiled) {
        DrawTiledShape(list, sprite, rect, params);
    } else {
        DrawShape(list, sprite, rect, params);
    }
    list.SetTransform(saved);
}

void SpriteOutline(const SpriteDefinition& sprite, Vector2 drawSize, float pixelsPerUnit,
                   std::vector<Vector2>& out) {
    const RectF rect = sprite.LocalRect(drawSize);
    // The scale only decides how finely curves are split; a floor of 1 keeps tiny or zero values
    // usable.
    const float scale = std::max(1.0f, pixelsPerUnit);
    switch (sprite.shape) {
        case SpriteShape::Rect:
        case SpriteShape::Image:
            out.insert(out.end(), {Vector2{rect.x, rect.y},
                                   {rect.Right(), rect.y},
                                   {rect.Right(), rect.Bottom()},
                                   {rect.x, rect.Bottom()}});
            return;
        case SpriteShape::RoundedRect:
        case SpriteShape::Capsule: {
            const float radius = ShapeRadius(sprite, rect);
            AppendRoundedRectPoints(out, rect, radius, radius > 0 ? CurveSegments(radius, scale, 0.25f) : 1);
            return;
        }
        case SpriteShape::Circle:
        case SpriteShape::Ellipse: {
            const Vector2 radii{rect.width * 0.5f, rect.height * 0.5f};
            AppendEllipsePoints(out, rect.Center(), radii,
                                CurveSegments(std::max(radii.x, radii.y), scale, 1));
            return;
        }
        case SpriteShape::Polygon: {
            // A separate list is needed because ConvexHull sorts and replaces the whole vector,
            // which would disturb points the caller already has in `out`.
            std::vector<Vector2> points;
            PlacePolygonPoints(sprite, rect, points);
            ConvexHull(points);
            out.insert(out.end(), points.begin(), points.end());
            return;
        }
    }
}

}  // namespace engine
