/*
 * Remembers the last frame drawn, either by pointing at the render system's own list or by copying
 * any other, and rasterises it only when pixels are requested.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

NullRenderBackend::NullRenderBackend(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {}

NullRenderBackend::~NullRenderBackend() {
    // Cleared before letting go, so a Detached call during SetBackend finds nothing to copy.
    shared_ = nullptr;
    if (RenderSystem::Get().Backend() == this)
        RenderSystem::Get().SetBackend(nullptr);
}

void NullRenderBackend::Draw(const DrawList& list, Color clear) {
    if (&list == &RenderSystem::Get().LastFrame()) {
        shared_ = &list;
    } else {
        // LastFrame prefers the pointer, so it must be null for the copy to be seen.
        shared_ = nullptr;
        lastFrame_.CopyDrawnFrom(list);
    }
    lastClear_ = clear;
    ++framesDrawn_;
}

void NullRenderBackend::Detached() {
    if (!shared_)
        return;
    lastFrame_.CopyDrawnFrom(*shared_);
    shared_ = nullptr;
}

bool NullRenderBackend::CaptureLastFrame(PixelImage& out) {
    if (framesDrawn_ == 0)
        return false;
    RasterizeDrawList(LastFrame(), lastClear_, width_, height_, out);
    return true;
}

}  // namespace engine
