/*
 * Replays a draw list through SDL geometry calls. Draw saves a copy of the list and its clear
 * colour, so CaptureLastFrame can make the same frame again, either by running DrawCommands into
 * an off-screen texture or through the software rasteriser. DrawCommands draws into whatever
 * render target is current and does not present, which makes that reuse possible. TextureFor turns
 * texture ids into uploaded copies and keeps one per id.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math/ChannelByte.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Works per vertex, before the texture is multiplied in, with greyscale first and glow after it.
// With glow 0.5, k is 1.5 and a channel of 0.4 becomes 0.6; a glow of -1 or less gives black.
SDL_Color ShadedColor(Color c, const DrawEffect& effect) {
    if (effect.greyscale > 0.0f) {
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = Color::Lerp(c, {grey, grey, grey, c.a}, std::clamp(effect.greyscale, 0.0f, 1.0f));
    }
    const float k = std::max(0.0f, 1.0f + effect.glow);
    return {ChannelByte(c.r * k), ChannelByte(c.g * k), ChannelByte(c.b * k), ChannelByte(c.a)};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, int logicalWidth, int logicalHeight)
    : renderer_(renderer), width_(std::max(1, logicalWidth)), height_(std::max(1, logicalHeight)) {
    if (renderer_)
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, uploaded] : textures_) {
        if (uploaded.texture)
            SDL_DestroyTexture(uploaded.texture);
    }
}

// Returns null when the store has no pixels for the id or SDL cannot create the texture. The
// pointer stays owned by textures_ and dies when a later call finds a new version or a released
// entry, so it must not be kept.
SDL_Texture* SdlRenderBackend::TextureFor(TextureId id) {
    const TextureStore::Entry* entry = TextureStore::Get(id);
    auto found = textures_.find(id.value);
    if (!entry || entry->pixels.IsEmpty()) {
        if (found != textures_.end()) {
            SDL_DestroyTexture(found->second.texture);
            textures_.erase(found);
        }
        return nullptr;
    }
    if (found != textures_.end() && found->second.version == entry->version)
        return found->second.texture;
    if (found != textures_.end()) {
        SDL_DestroyTexture(found->second.texture);
        textures_.erase(found);
    }
    const PixelImage& pixels = entry->pixels;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (!texture) {
        Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    textures_[id.value] = {texture, entry->version};
    return texture;
}

void SdlRenderBackend::Draw(const DrawList& list, Color clear) {
    lastFrame_.CopyDrawnFrom(list);
    lastClear_ = clear;
    ++framesDrawn_;
    DrawCommands(list, clear);
}

void SdlRenderBackend::DrawCommands(const DrawList& list, Color clear) {
    if (!renderer_)
        return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ChannelByte(clear.r), ChannelByte(clear.g), ChannelByte(clear.b),
                           ChannelByte(clear.a));
    SDL_RenderClear(renderer_);
    list.DrawOrder(orderScratch_);
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    for (const std::uint32_t c : orderScratch_) {
        const DrawCommand& command = list.Commands()[c];
        SDL_Texture* texture = nullptr;
        // An invalid id means an untextured shape, drawn with vertex colours alone. A valid id
        // whose texture cannot be had skips the command, so no plain block appears in its place.
        if (command.texture.IsValid() && !(texture = TextureFor(command.texture)))
            continue;
        if (command.clip >= 0) {
            const RectF r = list.ClipRects()[static_cast<size_t>(command.clip)];
            const SDL_Rect clip{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                                static_cast<int>(std::lround(r.width)),
                                static_cast<int>(std::lround(r.height))};
            if (clip.w <= 0 || clip.h <= 0)
                continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        vertexScratch_.clear();
        // Each index becomes a vertex of its own with the command's effect baked into its colour,
        // so SDL gets no index list: a quad of 6 indices sends 6 vertices.
        for (std::uint32_t i = 0; i < command.indexCount; ++i) {
            const DrawVertex& v = vertices[indices[command.firstIndex + i]];
            vertexScratch_.push_back(
                {{v.position.x, v.position.y}, ShadedColor(v.color, command.effect), {v.uv.x, v.uv.y}});
        }
        if (texture)
            SDL_SetTextureBlendMode(texture, ToSdl(command.blend));
        else
            SDL_SetRenderDrawBlendMode(renderer_, ToSdl(command.blend));
        SDL_RenderGeometry(renderer_, texture, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                           nullptr, 0);
    }
    // The clip is renderer state that outlives this call and would otherwise cut whatever is drawn
    // next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderBackend::CaptureLastFrame(PixelImage& out) {
    if (framesDrawn_ == 0)
        return false;
    SDL_Texture* target = renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                        SDL_TEXTUREACCESS_TARGET, width_, height_)
                                    : nullptr;
    // Failing to create or select the target is no error for the caller: the saved list is
    // rasterised on the CPU instead. This also covers a null renderer_, since Draw saves the list
    // either way.
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
        if (target)
            SDL_DestroyTexture(target);
        RasterizeDrawList(lastFrame_, lastClear_, width_, height_, out);
        return true;
    }
    DrawCommands(lastFrame_, lastClear_);
    PixelImage pixels(width_, height_);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), width_ * 4) == 0;
    // The default target comes back before the texture is destroyed, and even when the read
    // failed, so later frames do not go to the off-screen texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    if (!read) {
        Log::Warning(std::string("Cannot read the window's pixels, drawing them in software: ") +
                     SDL_GetError());
        RasterizeDrawList(lastFrame_, lastClear_, width_, height_, out);
        return true;
    }
    out = std::move(pixels);
    return true;
}

}  // namespace engine
