/*
 * Turns a list of points into a strip of triangles on the draw list. Draw brings the points to
 * world space, samples a width for each, has the strip built from both, then pairs the strip's
 * corners with colours and uvs. The buffers are members that are cleared and refilled on each
 * draw, so their contents mean nothing between calls.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/PolylineStrip.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/util/Log.h"

HOPLIN_REGISTER_COMPONENT(engine::LineRenderer);

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    points_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer: position " + std::to_string(index) + " is outside 0.." +
                     std::to_string(PositionCount() - 1) + "; ignored");
        return;
    }
    points_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        return Vector3::Zero();
    return points_[static_cast<size_t>(index)];
}

// The multiplier goes back to 1 so that the curve's values are the widths themselves; a multiplier
// left at 0.1 would turn a width of 2 into 0.2.
void LineRenderer::SetWidths(float start, float end) {
    widthMultiplier_ = 1.0f;
    widthCurve_ = FloatCurve::Linear(start, end);
}

void LineRenderer::SetColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
}

Vector2 LineRenderer::WorldPoint(size_t index) const {
    const Vector3 p = points_[index];
    return useWorldSpace_ ? p.XY() : transform().TransformPoint(p).XY();
}

bool LineRenderer::GetWorldBounds(Bounds& out) const {
    if (points_.size() < 2)
        return false;
    // The box starts at the first point, not at a default box, which would pull the origin into
    // the bounds.
    const Vector2 first = WorldPoint(0);
    out = {{first.x, first.y, 0}, {}};
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vector2 p = WorldPoint(i);
        out.Encapsulate({p.x, p.y, 0});
    }
    const float pad = widthMultiplier_ * std::max(1.0f, widthCurve_.Evaluate(0.0f)) * 2.0f;
    out.extents = out.extents + Vector3{pad, pad, 0};
    return true;
}

void LineRenderer::Draw(const RenderContext& context) {
    const size_t n = points_.size();
    if (n < 2)
        return;
    worldPoints_.clear();
    widths_.clear();
    for (size_t i = 0; i < n; ++i) {
        // At least two points are certain here, so the divisor is not zero. Five points give 0,
        // 0.25, 0.5, 0.75 and 1.
        const float along = static_cast<float>(i) / static_cast<float>(n - 1);
        worldPoints_.push_back(WorldPoint(i));
        widths_.push_back(widthMultiplier_ * widthCurve_.Evaluate(along));
    }
    strip_.clear();
    BuildPolylineStrip(worldPoints_, widths_, widthMultiplier_, loop_, strip_);
    vertices_.clear();
    // The strip holds two corners per point, one for each edge of the line: point 1 takes
    // strip_[2] and strip_[3], with v 0 and 1.
    for (size_t i = 0; i < n; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(n - 1);
        const Color color = Shade(Color::Lerp(startColor_, endColor_, along));
        vertices_.push_back({strip_[2 * i], color, {along, 0.0f}});
        vertices_.push_back({strip_[2 * i + 1], color, {along, 1.0f}});
    }
    indices_.clear();
    AppendPolylineStripIndices(static_cast<std::uint32_t>(n), loop_, indices_);
    TextureId texture;
    if (!textureSprite_.empty()) {
        if (const SpriteDefinition* sprite = SpriteLibrary::Find(textureSprite_))
            texture = sprite->texture;
    }
    // WorldPoint has already applied the object's transform where needed, so only the step from
    // world to screen is left.
    context.list.SetTransform(context.worldToScreen);
    context.list.SetBlendMode(additive_ ? BlendMode::Additive : BlendMode::Alpha);
    context.list.Triangles(texture, vertices_, indices_);
}

}  // namespace engine
