#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawing.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(RawImage);

void RawImage::SetTexturePath(std::string path) {
    texturePath_ = std::move(path);
    texture_ = {};
    loaded_ = false;
}

void RawImage::SetTexture(TextureId texture) {
    texturePath_.clear();
    texture_ = texture;
    loaded_ = true;
}

TextureId RawImage::Texture() const {
    if (!loaded_) {
        loaded_ = true;
        if (!texturePath_.empty())
            texture_ = TextureStore::LoadContentImage(texturePath_);
    }
    return texture_;
}

void RawImage::Populate(const UiDrawContext& context, const Affine2& /*localToScreen*/, Color color) {
    const TextureId texture = Texture();
    if (texture && TextureStore::Get(texture))
        DrawTexture(context.list, texture, LocalRect(), color, UvRect());
    else
        context.list.FillRect(LocalRect(), color);
}

}  // namespace engine::ui
