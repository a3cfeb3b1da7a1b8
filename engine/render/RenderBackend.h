#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

namespace engine {

// Where a frame's draw list ends up: the SDL renderer of the window, or the null back end of
// headless runs and tests (which keeps the list and can rasterise it in software).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // The drawing surface in pixels (the game's logical resolution, 540x960 by default).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Clears to `clear` and draws every command of `list` in its draw order.
    virtual void Draw(const DrawList& list, Color clear) = 0;
    // The last drawn frame as pixels, for screenshots. False (and `out` untouched) when
    // nothing was drawn yet or the pixels cannot be read.
    virtual bool CaptureLastFrame(PixelImage& out) = 0;
    // The render system stops drawing here (another back end, or none, takes over): a back end
    // that still reads the render system's list of the last frame must keep its own copy now.
    virtual void Detached() {}
};

}  // namespace engine
