#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Affine2.h"
#include "engine/render/ConvexClip.h"
#include "engine/render/MaskInteraction.h"
#include "engine/render/RectF.h"
#include "engine/render/ShapeIndexPatterns.h"
#include "engine/render/SortKey.h"
#include "engine/render/TextureStore.h"
#include "engine/util/DefaultInitAllocator.h"

namespace engine {

struct DrawMark;
struct DrawRecording;

// One corner of a triangle, after the list's transform: screen pixels, top-left origin.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // 0..1 over the texture; ignored when untextured
};

enum class BlendMode : std::uint8_t {
    Alpha = 0,     // straight alpha over the destination
    Additive = 1,  // glows, light cones, sparks
};

// Per-command colour effects of materials. The software rasteriser applies them per pixel; the
// SDL back end applies them to vertex colours (and to textures by a grey copy).
struct DrawEffect {
    float greyscale = 0.0f;  // 0 keeps colours, 1 is fully grey
    float glow = 0.0f;       // brightens: rgb * (1 + glow), clamped
    constexpr bool operator==(const DrawEffect&) const = default;
};

// A convex polygon in screen pixels that masks later commands (sprite masks, UI masks).
struct MaskPolygon {
    std::vector<Vector2> points;
};

// A batch of triangles that share texture, blend, clip, effect and sort key.
struct DrawCommand {
    SortKey key;
    TextureId texture;
    BlendMode blend = BlendMode::Alpha;
    DrawEffect effect;
    std::int32_t clip = -1;  // index into ClipRects(); -1 draws unclipped
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The frame's draw commands. Everything that draws (world renderers, UI canvases, debug tools)
// appends to one list; the back end draws it in sort-key order, equal keys in submission order.
//
// State set on the list applies to every following call: sort key, transform (local -> screen
// pixels), clip rectangle stack, blend mode, effect and mask. Shapes are tessellated into
// triangles at once, so a back end only ever draws textured or untextured triangles.
// Clear() keeps the buffers' capacity, so a steady frame allocates nothing.
class DrawList {
public:
    void Clear();

    // --- state
    void SetSortKey(SortKey key) { key_ = key; }
    SortKey CurrentSortKey() const { return key_; }
    void SetTransform(const Affine2& localToScreen) { transform_ = localToScreen; }
    const Affine2& CurrentTransform() const { return transform_; }
    // The clip is in screen pixels (not transformed) and intersects the enclosing one.
    void PushClipRect(const RectF& screenRect);
    void PopClipRect();
    void SetBlendMode(BlendMode blend) { blend_ = blend; }
    void SetEffect(DrawEffect effect) { effect_ = effect; }
    // Later triangles are cut to the inside of the union of `masks`, or to the outside of all
    // of them. Overlapping masks with VisibleInsideMask draw the overlap twice. Pass
    // MaskInteraction::None (or an empty list) to stop masking.
    void SetMask(std::span<const MaskPolygon> masks, MaskInteraction interaction);
    // Restores key, transform, blend, effect and mask to their defaults (not the clip stack).
    void ResetState();

    // --- shapes, in local units through the current transform
    void FillRect(const RectF& rect, Color color);
    void StrokeRect(const RectF& rect, Color color, float width);
    void FillRoundedRect(const RectF& rect, float radius, Color color);
    void StrokeRoundedRect(const RectF& rect, float radius, Color color, float width);
    void FillEllipse(Vector2 center, Vector2 radii, Color color);
    void StrokeEllipse(Vector2 center, Vector2 radii, Color color, float width);
    void FillCircle(Vector2 center, float radius, Color color) {
        FillEllipse(center, {radius, radius}, color);
    }
    // Any simple polygon (convex or not, either winding).
    void FillPolygon(std::span<const Vector2> points, Color color);
    // A width per point (empty: `width` everywhere) makes tapered lines.
    void StrokePolyline(std::span<const Vector2> points, Color color, float width, bool closed,
                        std::span<const float> widths = {});
    void Line(Vector2 from, Vector2 to, Color color, float width);

    // --- textures (images, text quads, tiles)
    // `uv` selects the part of the texture (0..1); a negative width or height flips.
    void Image(TextureId texture, const RectF& rect, Color tint, const RectF& uv = {0, 0, 1, 1});
    // Corners and uvs in order top-left, top-right, bottom-right, bottom-left.
    void Quad(TextureId texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
              Color tint);
    // Raw triangles; vertex positions are local units and go through the transform.
    void Triangles(TextureId texture, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices);

    // --- reading, for back ends and tests
    std::span<const DrawCommand> Commands() const { return commands_; }
    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const RectF> ClipRects() const { return clips_; }
    // Command indices in drawing order (stable by sort key). Reuses `out`'s capacity.
    void DrawOrder(std::vector<std::uint32_t>& out) const;
    bool IsEmpty() const { return commands_.empty(); }
    // Copies what was drawn (commands, triangles, clip rectangles) for a later capture. The
    // buffers grow with room to spare, so a copy made every frame allocates only when a frame
    // draws far more than any before it.
    void CopyDrawnFrom(const DrawList& other);

    // --- keeping drawing for later frames
    DrawMark Mark() const;
    // Copies what was drawn since `mark` into `out`. False when a replay could differ from
    // drawing again: a mask cut the triangles, or the drawing pushed clips or changed the sort
    // key, blend or effect.
    bool RecordSince(const DrawMark& mark, DrawRecording& out) const;
    // Whether Replay would append what the drawing calls would (no mask is in force).
    bool CanReplay() const { return maskInteraction_ == MaskInteraction::None; }
    // Appends a recording under the current state and takes its end transform. Requires
    // CanReplay().
    void Replay(const DrawRecording& recording);

private:
    void AppendTriangles(TextureId texture, std::span<const DrawVertex> localVertices,
                         std::span<const std::uint32_t> indices);
    void AppendColoredPoints(std::span<const Vector2> points, Color color,
                             std::span<const std::uint32_t> indices);
    DrawVertex* GrowVertices(size_t count);
    void AppendIndices(std::uint32_t base, std::span<const std::uint32_t> indices);
    void AppendScreenPolygon(std::span<const DrawVertex> polygon);
    void AppendMaskedTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    void FillConvex(std::span<const Vector2> points, Color color);
    void FillRing(size_t count, Color color);
    DrawCommand& CurrentCommand(TextureId texture);
    std::int32_t CurrentClip() const;
    float SegmentsScale() const;

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t, DefaultInitAllocator<std::uint32_t>> indices_;  // grown, then written
    std::vector<RectF> clips_;
    std::vector<std::int32_t> clipStack_;
    std::vector<MaskPolygon> masks_;  // the first maskCount_ are in force; the rest keep capacity
    size_t maskCount_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    std::uint64_t maskChanges_ = 0;  // SetMask calls, so a recording knows whether one came between
    // Scratch buffers of the tessellators and the mask clipper, kept so a steady frame does not
    // allocate.
    std::vector<Vector2> scratchPoints_;
    std::vector<DrawVertex> scratchVertices_;
    std::vector<std::uint32_t> scratchIndices_;
    std::vector<DrawVertex> clipA_;
    std::vector<DrawVertex> clipB_;
    ConvexPieces pieces_;
    ShapeIndexPatterns indexPatterns_;
    SortKey key_;
    Affine2 transform_;
    BlendMode blend_ = BlendMode::Alpha;
    DrawEffect effect_;
};

}  // namespace engine
