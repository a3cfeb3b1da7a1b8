#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// The back end of headless runs and tests: draws nothing on screen, keeps the last frame's list
// (so tests can read the draw calls) and rasterises it in software when pixels are asked for.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(int width = 540, int height = 960);
    // Leaves the render system if it still draws here, so it never reaches a freed back end.
    ~NullRenderBackend() override;
    NullRenderBackend(const NullRenderBackend&) = delete;
    NullRenderBackend& operator=(const NullRenderBackend&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(const DrawList& list, Color clear) override;
    bool CaptureLastFrame(PixelImage& out) override;
    void Detached() override;

    const DrawList& LastFrame() const { return shared_ ? *shared_ : lastFrame_; }
    Color LastClearColor() const { return lastClear_; }
    int FramesDrawn() const { return framesDrawn_; }

private:
    int width_;
    int height_;
    DrawList lastFrame_;
    // The render system's own list, which stays as drawn until the system's next frame, is read
    // in place instead of copied every frame; any other list is copied.
    const DrawList* shared_ = nullptr;
    Color lastClear_;
    int framesDrawn_ = 0;
};

}  // namespace engine
