#include "engine/render/NullRenderBackend.h"

#include <algorithm>

#include "engine/render/SoftwareRasterizer.h"

namespace engine {

NullRenderBackend::NullRenderBackend(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {}

void NullRenderBackend::Draw(const DrawList& list, Color clear) {
    lastFrame_.CopyDrawnFrom(list);
    lastClear_ = clear;
    ++framesDrawn_;
}

bool NullRenderBackend::CaptureLastFrame(PixelImage& out) {
    if (framesDrawn_ == 0)
        return false;
    RasterizeDrawList(lastFrame_, lastClear_, width_, height_, out);
    return true;
}

}  // namespace engine
