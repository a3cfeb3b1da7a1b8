#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/MathFields.h"
#include "engine/render/RectF.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A texture stretched over the rectangle: an image file of the content folder, or pixels that
// code uploads (a video frame). Without a texture it draws its colour.
class RawImage : public Graphic {
    HOPLIN_COMPONENT(RawImage)
public:
    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("Texture", texturePath_);
        v("UvPosition", uvPosition_);
        v("UvSize", uvSize_);
    }

    // An image below the content folder, loaded on first draw.
    void SetTexturePath(std::string path);
    const std::string& TexturePath() const { return texturePath_; }
    // A texture made by code; replaces the path.
    void SetTexture(TextureId texture);
    TextureId Texture() const;
    RectF UvRect() const { return {uvPosition_.x, uvPosition_.y, uvSize_.x, uvSize_.y}; }
    void SetUvRect(const RectF& uv) {
        uvPosition_ = {uv.x, uv.y};
        uvSize_ = {uv.width, uv.height};
    }

protected:
    void Populate(const UiDrawContext& context, const Affine2& localToScreen, Color color) override;
    bool AddDrawInputs(DrawInputs& inputs) const override;

private:
    std::string texturePath_;
    Vector2 uvPosition_;
    Vector2 uvSize_{1.0f, 1.0f};
    bool HasDrawableTexture() const;

    mutable TextureId texture_;
    mutable bool loaded_ = false;
};

}  // namespace engine::ui
