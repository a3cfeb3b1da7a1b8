#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// The back end of headless runs and tests: draws nothing on screen, keeps the last frame's list
// (so tests can read the draw calls) and rasterises it in software when pixels are asked for.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(int width = 540, int height = 960);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(const DrawList& list, Color clear) override;
    bool CaptureLastFrame(PixelImage& out) override;

    const DrawList& LastFrame() const { return lastFrame_; }
    Color LastClearColor() const { return lastClear_; }
    int FramesDrawn() const { return framesDrawn_; }

private:
    int width_;
    int height_;
    DrawList lastFrame_;
    Color lastClear_;
    int framesDrawn_ = 0;
};

}  // namespace engine
