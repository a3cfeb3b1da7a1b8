#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws through an SDL_Renderer (not owned: the window owns it) at a fixed logical size, so
// the game draws in 540x960 pixels whatever the window's size. SDL scales and letterboxes, and
// also maps mouse and touch positions to logical pixels. Textures of the TextureStore are
// uploaded on first use and again when their version changes. Material effects are applied to
// vertex colours (exact for shapes, a tint for textures).
class SdlRenderBackend : public RenderBackend {
public:
    SdlRenderBackend(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(const DrawList& list, Color clear) override;
    // Draws the last frame again into an off-screen target and reads it back; falls back to
    // the software rasteriser where the renderer has no render targets.
    bool CaptureLastFrame(PixelImage& out) override;
    int FramesDrawn() const { return framesDrawn_; }

private:
    struct UploadedTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
    };

    void DrawCommands(const DrawList& list, Color clear);
    SDL_Texture* TextureFor(TextureId id);

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    DrawList lastFrame_;
    Color lastClear_;
    int framesDrawn_ = 0;
    std::unordered_map<std::uint32_t, UploadedTexture> textures_;
    std::vector<SDL_Vertex> vertexScratch_;
    std::vector<int> indexScratch_;
    std::vector<std::uint32_t> orderScratch_;
};

}  // namespace engine
