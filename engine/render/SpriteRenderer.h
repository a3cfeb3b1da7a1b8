#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteReference.h"

namespace engine {

struct SpriteDefinition;

// Draws one sprite of the sprite library at the object's transform. Scene fields: "Sprite"
// (name), "Color", "FlipX", "FlipY", "DrawMode" (0 simple, 1 sliced, 2 tiled), "Size" (sliced
// and tiled), plus the Renderer fields. An unknown sprite name is logged once and draws nothing.
class SpriteRenderer : public Renderer {
    HOPLIN_COMPONENT(SpriteRenderer)
public:
    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("Sprite", spriteName_);
        v("Color", color_);
        v("FlipX", flipX_);
        v("FlipY", flipY_);
        v("DrawMode", drawMode_);
        v("Size", size_);
    }

    const std::string& SpriteName() const { return spriteName_; }
    void SetSprite(std::string name);
    // Null when the name is unknown.
    const SpriteDefinition* Sprite() const;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) {
        if (flip != flipX_)
            BoundsMayHaveChanged();
        flipX_ = flip;
    }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) {
        if (flip != flipY_)
            BoundsMayHaveChanged();
        flipY_ = flip;
    }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) {
        if (mode != drawMode_)
            BoundsMayHaveChanged();
        drawMode_ = mode;
    }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) {
        if (!(size == size_))
            BoundsMayHaveChanged();
        size_ = size;
    }

    void OnFieldsEdited() {
        sprite_.Forget();
        Renderer::OnFieldsEdited();
    }

    bool GetWorldBounds(Bounds& out) const override;
    bool BoundsFollowTransform() const override { return true; }
    void Draw(const RenderContext& context) override;

private:
    SpriteDrawParams Params() const;

    std::string spriteName_ = "Square";
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
    mutable SpriteReference sprite_;  // forgotten whenever spriteName_ changes
    // The last world box and what it was computed from.
    struct BoundsInputs {
        Affine2 localToWorld;
        RectF drawn;
        float z = 0.0f;
        bool operator==(const BoundsInputs& o) const {
            const Affine2& m = localToWorld;
            const Affine2& n = o.localToWorld;
            return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty &&
                   drawn == o.drawn && z == o.z;
        }
    };
    mutable BoundsInputs boundsInputs_;
    mutable Bounds bounds_;
    mutable bool hasBounds_ = false;
};

// The world box of a local rectangle under a local-to-world map (shared by the renderers).
Bounds TransformedBounds(const Affine2& localToWorld, const RectF& local, float z);

}  // namespace engine
