/*
 * Collects 2D drawing as commands over shared vertex and index buffers. Shapes are built in local
 * coordinates, transformed as they are appended and, if a mask is set, cut triangle by triangle in
 * screen space. Each command covers one contiguous index range drawn with one key, texture, blend,
 * effect and clip; DrawOrder later sorts the commands without moving them. Mark, RecordSince and
 * Replay copy the output of a stretch of drawing so that it can be appended again without
 * rebuilding its shapes.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ConvexClip.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/PolygonTriangulation.h"
#include "engine/render/PolylineStrip.h"
#include "engine/render/ShapeOutlines.h"

namespace engine {
namespace {

DrawVertex Vertex(Vector2 p, Color color, Vector2 uv = {}) {
    return {p, color, uv};
}

// Shrinks about the centre and stops at zero size. Insetting a 10 by 2 rectangle by 2 gives 6 by
// 0, lying on the middle line of the original.
RectF Inset(const RectF& rect, float by) {
    const float w = std::max(0.0f, rect.width - 2.0f * by);
    const float h = std::max(0.0f, rect.height - 2.0f * by);
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    clipStack_.clear();
    ResetState();
}

// Leaves the clip stack alone. The mask polygons also stay in masks_, with only their count set to
// zero, so their point buffers are reused. Raising maskChanges_ makes RecordSince refuse any mark
// taken before the reset.
void DrawList::ResetState() {
    key_ = {};
    transform_ = Affine2::Identity();
    blend_ = BlendMode::Alpha;
    effect_ = {};
    maskCount_ = 0;
    maskInteraction_ = MaskInteraction::None;
    ++maskChanges_;
}

void DrawList::PushClipRect(const RectF& screenRect) {
    RectF rect = screenRect;
    // A nested clip is cut to the one around it, so it can only narrow the visible area.
    if (!clipStack_.empty())
        rect = RectF::Intersection(rect, clips_[static_cast<size_t>(clipStack_.back())]);
    clips_.push_back(rect);
    clipStack_.push_back(static_cast<std::int32_t>(clips_.size() - 1));
}

// Only the stack entry goes. The rectangle stays in clips_ because commands refer to it by index.
// A pop on an empty stack does nothing.
void DrawList::PopClipRect() {
    if (!clipStack_.empty())
        clipStack_.pop_back();
}

void DrawList::SetMask(std::span<const MaskPolygon> masks, MaskInteraction interaction) {
    ++maskChanges_;
    maskCount_ = 0;
    for (const MaskPolygon& mask : masks) {
        // Fewer than three points enclose no area, so such a mask is left out.
        if (mask.points.size() < 3)
            continue;
        // Grows only when more masks are in use than ever before; otherwise an old entry's point
        // buffer is overwritten.
        if (maskCount_ == masks_.size())
            masks_.emplace_back();
        masks_[maskCount_++].points.assign(mask.points.begin(), mask.points.end());
    }
    // Without a usable mask, drawing takes the unmasked path whichever interaction was asked for.
    maskInteraction_ = maskCount_ == 0 ? MaskInteraction::None : interaction;
}

// Only the last command can be extended, because a command's indices must stay contiguous:
// textures A, A, B, A give three commands. Call this before appending indices, since a new command
// takes the current index count as its start. The reference holds only until another command is
// added.
DrawCommand& DrawList::CurrentCommand(TextureId texture) {
    const std::int32_t clip = CurrentClip();
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.key == key_ && last.texture == texture && last.blend == blend_ && last.effect == effect_ &&
            last.clip == clip)
            return last;
    }
    DrawCommand& command = commands_.emplace_back();
    command.key = key_;
    command.texture = texture;
    command.blend = blend_;
    command.effect = effect_;
    command.clip = clip;
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    return command;
}

// The square root of the area scale gives one length scale for uneven transforms: scaling by 2 and
// 8 has determinant 16 and gives 4. The absolute value covers mirrored transforms, whose
// determinant is negative.
float DrawList::SegmentsScale() const {
    return std::sqrt(std::abs(transform_.Determinant()));
}

void DrawList::AppendTriangles(TextureId texture, std::span<const DrawVertex> localVertices,
                               std::span<const std::uint32_t> indices) {
    if (indices.empty())
        return;
    DrawCommand& command = CurrentCommand(texture);
    // The number of indices a mask leaves is not known beforehand, so the command's count is taken
    // from how far the buffer grew.
    const size_t before = indices_.size();
    if (maskInteraction_ == MaskInteraction::None) {
        // Taken before the buffer grows, so that it is the position of the first new vertex.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        DrawVertex* out = GrowVertices(localVertices.size());
        for (const DrawVertex& v : localVertices)
            *out++ = {transform_.Apply(v.position), v.color, v.uv};
        AppendIndices(base, indices);
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Masks are cut in screen space, so each corner is transformed before clipping.
            auto screen = [&](std::uint32_t index) {
                const DrawVertex& v = localVertices[index];
                return DrawVertex{transform_.Apply(v.position), v.color, v.uv};
            };
            AppendMaskedTriangle(screen(indices[i]), screen(indices[i + 1]), screen(indices[i + 2]));
        }
    }
    command.indexCount += static_cast<std::uint32_t>(indices_.size() - before);
    // A mask may cut everything away; the command just opened is then removed rather than left
    // without indices.
    if (command.indexCount == 0 && &command == &commands_.back())
        commands_.pop_back();
}

// Untextured points of one colour: written straight into the buffers unless a mask cuts them.
void DrawList::AppendColoredPoints(std::span<const Vector2> points, Color color,
                                   std::span<const std::uint32_t> indices) {
    if (indices.empty())
        return;
    // Clipping needs whole vertices to interpolate, so the points are first widened into
    // scratchVertices_. That is a separate buffer because `points` is often scratchPoints_ itself.
    if (maskInteraction_ != MaskInteraction::None) {
        scratchVertices_.clear();
        for (const Vector2 p : points)
            scratchVertices_.push_back(Vertex(p, color));
        AppendTriangles({}, scratchVertices_, indices);
        return;
    }
    DrawCommand& command = CurrentCommand({});
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    DrawVertex* out = GrowVertices(points.size());
    for (const Vector2 p : points)
        *out++ = {transform_.Apply(p), color, Vector2{}};
    AppendIndices(base, indices);
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

// Returns the first of `count` new vertices, which the caller must all fill in. The pointer is
// lost at the next growth of the buffer.
DrawVertex* DrawList::GrowVertices(size_t count) {
    const size_t before = vertices_.size();
    vertices_.resize(before + count);
    return vertices_.data() + before;
}

// Four at a time, each four read before any is written, so the compiler may treat them as one
// vector although the list's buffer could overlap the source as far as it knows.
void DrawList::AppendIndices(std::uint32_t base, std::span<const std::uint32_t> indices) {
    const size_t before = indices_.size();
    const size_t count = indices.size();
    indices_.resize(before + count);
    std::uint32_t* out = indices_.data() + before;
    const std::uint32_t* in = indices.data();
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const std::uint32_t a = in[i], b = in[i + 1], c = in[i + 2], d = in[i + 3];
        out[i] = base + a;
        out[i + 1] = base + b;
        out[i + 2] = base + c;
        out[i + 3] = base + d;
    }
    // Takes the up to three indices left over; a quad's six are one group of four and two here.
    for (; i < count; ++i)
        out[i] = base + in[i];
}

// Takes vertices already in screen space and fans them from the first, which is right only for
// convex polygons: five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4. The command's count is
// left to AppendTriangles, which measures the growth.
void DrawList::AppendScreenPolygon(std::span<const DrawVertex> polygon) {
    if (polygon.size() < 3)
        return;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void DrawList::AppendMaskedTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    const DrawVertex triangle[3] = {a, b, c};
    if (maskInteraction_ == MaskInteraction::VisibleInsideMask) {
        // Each mask is applied to the whole triangle afresh, so a part inside any one of them is
        // drawn.
        for (size_t m = 0; m < maskCount_; ++m) {
            ClipToInside(triangle, masks_[m].points, clipA_, clipB_);
            AppendScreenPolygon(clipA_);
        }
        return;
    }
    // Outside every mask: subtract the masks one after the other from the set of pieces.
    pieces_.Reset(triangle);
    for (size_t m = 0; m < maskCount_; ++m) {
        SubtractConvex(pieces_, masks_[m].points, clipA_, clipB_);
        // Nothing of the triangle is left, so the other masks need not be tried.
        if (pieces_.IsEmpty())
            return;
    }
    for (size_t i = 0; i < pieces_.Count(); ++i)
        AppendScreenPolygon(pieces_.Piece(i));
}

void DrawList::FillRect(const RectF& rect, Color color) {
    // Uses full vertices rather than AppendColoredPoints because the corners carry uvs running
    // from 0 to 1 across the rectangle.
    const DrawVertex v[4] = {
        Vertex({rect.x, rect.y}, color, {0, 0}), Vertex({rect.Right(), rect.y}, color, {1, 0}),
        Vertex({rect.Right(), rect.Bottom()}, color, {1, 1}), Vertex({rect.x, rect.Bottom()}, color, {0, 1})};
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AppendTriangles({}, v, kQuad);
}

void DrawList::StrokeRect(const RectF& rect, Color color, float width) {
    StrokeRoundedRect(rect, 0.0f, color, width);
}

void DrawList::FillRoundedRect(const RectF& rect, float radius, Color color) {
    if (radius <= 0.0f) {
        FillRect(rect, color);
        return;
    }
    scratchPoints_.clear();
    // The segment count follows the on-screen scale, so the transform must be set before the shape
    // is drawn.
    AppendRoundedRectPoints(scratchPoints_, rect, radius, CurveSegments(radius, SegmentsScale(), 0.25f));
    FillConvex(scratchPoints_, color);
}

void DrawList::StrokeRoundedRect(const RectF& rect, float radius, Color color, float width) {
    if (width <= 0.0f || rect.IsEmpty())
        return;
    // Limited to half the shorter side, where the inner loop collapses and the ring fills the
    // shape. A 10 by 4 rectangle with width 3 gets an inset of 2 and an inner height of 0.
    const float inset = std::min(width, std::min(rect.width, rect.height) * 0.5f);
    // Both loops use the same arc count, because FillRing joins them point by point and needs
    // loops of equal length.
    const int arc = radius > 0.0f ? CurveSegments(radius, SegmentsScale(), 0.25f) : 1;
    scratchPoints_.clear();
    AppendRoundedRectPoints(scratchPoints_, rect, radius, arc);
    const size_t count = scratchPoints_.size();
    // Reducing the radius by the inset keeps the band evenly wide around the corners: radius 8
    // with inset 3 gives an inner radius of 5. An inset beyond the radius gives square inner
    // corners.
    AppendRoundedRectPoints(scratchPoints_, Inset(rect, inset), std::max(0.0f, radius - inset), arc);
    FillRing(count, color);
}

void DrawList::FillEllipse(Vector2 center, Vector2 radii, Color color) {
    if (radii.x <= 0.0f || radii.y <= 0.0f)
        return;
    scratchPoints_.clear();
    AppendEllipsePoints(scratchPoints_, center, radii,
                        CurveSegments(std::max(radii.x, radii.y), SegmentsScale(), 1));
    FillConvex(scratchPoints_, color);
}

void DrawList::StrokeEllipse(Vector2 center, Vector2 radii, Color color, float width) {
    if (width <= 0.0f || radii.x <= 0.0f || radii.y <= 0.0f)
        return;
    const int segments = CurveSegments(std::max(radii.x, radii.y), SegmentsScale(), 1);
    // Each axis stops at zero on its own: radii 10 and 4 with width 6 leave an inner loop of radii
    // 4 and 0.
    const Vector2 inner{std::max(0.0f, radii.x - width), std::max(0.0f, radii.y - width)};
    scratchPoints_.clear();
    AppendEllipsePoints(scratchPoints_, center, radii, segments);
    AppendEllipsePoints(scratchPoints_, center, inner, segments);
    FillRing(static_cast<size_t>(segments), color);
}

// The points must form a convex outline, since they are joined as a fan; FillPolygon takes other
// simple outlines.
void DrawList::FillConvex(std::span<const Vector2> points, Color color) {
    AppendColoredPoints(points, color, indexPatterns_.Fan(points.size()));
}

// scratchPoints_ holds an outer loop of `count` points followed by an inner loop of as many.
void DrawList::FillRing(size_t count, Color color) {
    AppendColoredPoints(scratchPoints_, color, indexPatterns_.Ring(count));
}

void DrawList::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3)
        return;
    scratchIndices_.clear();
    // The triangulation runs on the local points and yields indices into them, so it does not
    // depend on the transform.
    TriangulateSimplePolygon(points, scratchIndices_);
    AppendColoredPoints(points, color, scratchIndices_);
}

void DrawList::StrokePolyline(std::span<const Vector2> points, Color color, float width, bool closed,
                              std::span<const float> widths) {
    if (points.size() < 2)
        return;
    // `points` must not refer to scratchPoints_, which is emptied here before the strip is built
    // from them.
    scratchPoints_.clear();
    BuildPolylineStrip(points, widths, width, closed, scratchPoints_);
    scratchIndices_.clear();
    // Must get the same point count and closed flag as the strip above, as the indices address the
    // points that call produced.
    AppendPolylineStripIndices(static_cast<std::uint32_t>(points.size()), closed, scratchIndices_);
    AppendColoredPoints(scratchPoints_, color, scratchIndices_);
}

void DrawList::Line(Vector2 from, Vector2 to, Color color, float width) {
    const Vector2 points[2] = {from, to};
    StrokePolyline(points, color, width, false);
}

void DrawList::Image(TextureId texture, const RectF& rect, Color tint, const RectF& uv) {
    Quad(texture,
         {Vector2{rect.x, rect.y},
          {rect.Right(), rect.y},
          {rect.Right(), rect.Bottom()},
          {rect.x, rect.Bottom()}},
         {Vector2{uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Bottom()}, {uv.x, uv.Bottom()}}, tint);
}

// Corners and uvs are paired by position and must run around the outline, because the two
// triangles share the diagonal from corner 0 to corner 2.
void DrawList::Quad(TextureId texture, const std::array<Vector2, 4>& corners,
                    const std::array<Vector2, 4>& uvs, Color tint) {
    const DrawVertex v[4] = {Vertex(corners[0], tint, uvs[0]), Vertex(corners[1], tint, uvs[1]),
                             Vertex(corners[2], tint, uvs[2]), Vertex(corners[3], tint, uvs[3])};
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AppendTriangles(texture, v, kQuad);
}

void DrawList::Triangles(TextureId texture, std::span<const DrawVertex> vertices,
                         std::span<const std::uint32_t> indices) {
    // All indices are checked before anything is appended, so one bad index drops the whole call
    // and leaves no partial drawing.
    for (const std::uint32_t i : indices) {
        if (i >= vertices.size())
            return;  // a bad index would read past the caller's buffer
    }
    // Drops an incomplete last triangle: of 8 indices, 6 are used.
    AppendTriangles(texture, vertices, indices.first(indices.size() - indices.size() % 3));
}

// Fills `out` with command indices in drawing order. The commands themselves stay where they are,
// so three commands whose keys rank 2, 1, 1 give 1, 2, 0.
void DrawList::DrawOrder(std::vector<std::uint32_t>& out) const {
    out.resize(commands_.size());
    for (std::uint32_t i = 0; i < out.size(); ++i)
        out[i] = i;
    // Submission order breaks ties, which keeps the sort stable without the buffer that
    // std::stable_sort allocates every frame.
    std::sort(out.begin(), out.end(), [this](std::uint32_t a, std::uint32_t b) {
        const SortKey& ka = commands_[a].key;
        const SortKey& kb = commands_[b].key;
        return ka < kb || (ka == kb && a < b);
    });
}

namespace {

template <class T, class Allocator>
void AssignWithRoom(std::vector<T, Allocator>& to, const std::vector<T, Allocator>& from) {
    // Reserves half as much again, so a list that grows a little each time does not reallocate at
    // every copy: 1000 elements reserve room for 1500.
    if (to.capacity() < from.size())
        to.reserve(from.size() + from.size() / 2);
    to.assign(from.begin(), from.end());
}

}  // namespace

// Copies what was drawn, not the drawing state: this list's transform, masks and clip stack stay
// as they were.
void DrawList::CopyDrawnFrom(const DrawList& other) {
    AssignWithRoom(commands_, other.commands_);
    AssignWithRoom(vertices_, other.vertices_);
    AssignWithRoom(indices_, other.indices_);
    AssignWithRoom(clips_, other.clips_);
}

std::int32_t DrawList::CurrentClip() const {
    return clipStack_.empty() ? -1 : clipStack_.back();
}

// Notes the buffer sizes and the state in force, against which RecordSince later checks what was
// added. Taking a mark changes nothing in the list.
DrawMark DrawList::Mark() const {
    return DrawMark{commands_.size(),
                    vertices_.size(),
                    indices_.size(),
                    clips_.size(),
                    maskChanges_,
                    maskInteraction_ != MaskInteraction::None,
                    key_,
                    blend_,
                    effect_,
                    CurrentClip()};
}

// Copies everything drawn since the mark, provided it all used the state in force at the mark,
// with no mask and no new clip rectangle. When this returns false, `out` must not be used, as it
// may already hold some runs.
bool DrawList::RecordSince(const DrawMark& mark, DrawRecording& out) const {
    out.Clear();
    if (mark.masked || mark.maskChanges != maskChanges_ || mark.clips != clips_.size() ||
        mark.commands > commands_.size() || mark.vertices > vertices_.size() ||
        mark.indices > indices_.size())
        return false;
    if (!(mark.key == key_) || mark.blend != blend_ || !(mark.effect == effect_) ||
        mark.clip != CurrentClip())
        return false;
    // The drawing may have added to the command that was last at the mark.
    const size_t first = mark.commands > 0 ? mark.commands - 1 : 0;
    for (size_t i = first; i < commands_.size(); ++i) {
        const DrawCommand& command = commands_[i];
        // Leaves out the indices that were there at the mark. If the last command began at 30 and
        // the mark stood at 36, growth to 48 gives a run of 12.
        const size_t begin = std::max<size_t>(command.firstIndex, mark.indices);
        const size_t end = command.firstIndex + command.indexCount;
        // Nothing was added to this command. Skipping it before the state check matters, since the
        // command from before the mark may rightly have another key or clip.
        if (end <= begin)
            continue;
        if (!(command.key == key_) || command.blend != blend_ || !(command.effect == effect_) ||
            command.clip != mark.clip)
            return false;
        out.runs.push_back({command.texture, static_cast<std::uint32_t>(end - begin)});
    }
    out.vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(mark.vertices), vertices_.end());
    out.indices.resize(indices_.size() - mark.indices);
    const auto base = static_cast<std::uint32_t>(mark.vertices);
    // Makes the indices relative to the recording's own vertices: with 100 vertices at the mark,
    // index 103 becomes 3.
    for (size_t i = 0; i < out.indices.size(); ++i)
        out.indices[i] = indices_[mark.indices + i] - base;
    // The drawing may have moved the transform, and Replay must leave the list in the same
    // condition.
    out.endTransform = transform_;
    return true;
}

// The vertices are already in screen space, so neither the current transform nor a mask is applied
// to them. Key, blend, effect and clip come from the list's present state through CurrentCommand,
// which may also join the first run to the last command.
void DrawList::Replay(const DrawRecording& recording) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), recording.vertices.begin(), recording.vertices.end());
    std::span<const std::uint32_t> indices = recording.indices;
    for (const DrawRecording::Run& run : recording.runs) {
        DrawCommand& command = CurrentCommand(run.texture);
        // Each run takes its share from the front of the remaining indices, so the runs must be
        // replayed in recorded order. With 250 vertices already in the list, a recorded index 3
        // becomes 253.
        AppendIndices(base, indices.first(run.indexCount));
        command.indexCount += run.indexCount;
        indices = indices.subspan(run.indexCount);
    }
    transform_ = recording.endTransform;
}

}  // namespace engine
