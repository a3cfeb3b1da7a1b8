/*
 * Draws a texture, or a plain fill when there is none, and loads a path's image the first time the
 * texture is asked for. Both setters reset the same cached id and flag, which Texture() then
 * serves to the draw inputs and to Populate.
 */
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
        // Set before the load, so a path is tried once and not again on each draw.
        loaded_ = true;
        if (!texturePath_.empty())
            texture_ = TextureStore::LoadContentImage(texturePath_);
    }
    return texture_;
}

bool RawImage::HasDrawableTexture() const {
    const TextureId texture = Texture();
    return texture && TextureStore::SizeOf(texture);
}

bool RawImage::AddDrawInputs(DrawInputs& inputs) const {
    // The pixels of a texture are not part of the triangles, only which texture they show.
    inputs.Add(LocalRect());
    inputs.Add(UvRect());
    // An id without a known size counts as no texture, matching the plain fill Populate then
    // draws.
    inputs.Add(HasDrawableTexture() ? Texture() : TextureId{});
    return true;
}

void RawImage::Populate(const UiDrawContext& context, const Affine2& /*localToScreen*/, Color color) {
    const TextureId texture = Texture();
    if (HasDrawableTexture())
        DrawTexture(context.list, texture, LocalRect(), color, UvRect());
    else
        context.list.FillRect(LocalRect(), color);
}

}  // namespace engine::ui
