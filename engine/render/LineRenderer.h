#pragma once

#include <string>
#include <vector>

#include "engine/animation/FloatCurve.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// A wide polyline through points in world space (or in the object's local space), its width
// the width multiplier times the width curve over 0..1 of the point index, its colour blended
// from the start to the end colour, optionally textured (the image of a sprite, stretched along
// the line). Scene fields: "Points", "UseWorldSpace", "Loop", "WidthMultiplier", "WidthCurve",
// "StartColor", "EndColor", "Texture" (sprite name), "Additive", plus the Renderer fields.
class LineRenderer : public Renderer {
    HOPLIN_COMPONENT(LineRenderer)
public:
    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("Points", points_);
        v("UseWorldSpace", useWorldSpace_);
        v("Loop", loop_);
        v("WidthMultiplier", widthMultiplier_);
        v("WidthCurve", widthCurve_);
        v("StartColor", startColor_);
        v("EndColor", endColor_);
        v("Texture", textureSprite_);
        v("Additive", additive_);
    }

    int PositionCount() const { return static_cast<int>(points_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { points_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return points_; }

    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
    const FloatCurve& WidthCurve() const { return widthCurve_; }
    void SetWidthCurve(FloatCurve curve) { widthCurve_ = std::move(curve); }
    // Start and end widths as a straight curve.
    void SetWidths(float start, float end);
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(Color start, Color end);
    const std::string& TextureSprite() const { return textureSprite_; }
    void SetTextureSprite(std::string sprite) { textureSprite_ = std::move(sprite); }

    bool GetWorldBounds(Bounds& out) const override;
    void Draw(const RenderContext& context) override;

private:
    Vector2 WorldPoint(size_t index) const;

    std::vector<Vector3> points_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float widthMultiplier_ = 0.1f;
    FloatCurve widthCurve_;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    std::string textureSprite_;
    bool additive_ = false;
    // Kept between frames so drawing does not allocate.
    std::vector<Vector2> worldPoints_;
    std::vector<float> widths_;
    std::vector<Vector2> strip_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
