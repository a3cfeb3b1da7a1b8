#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

namespace engine {

// Draws a draw list into pixels on the CPU: headless screenshots and pixel tests. Pixel centres
// are sampled (x + 0.5, y + 0.5), shared triangle edges are filled once (top-left rule), textures
// are sampled nearest with wrapping, alpha is straight. The image keeps its size; an empty image
// becomes `width` x `height`.
void RasterizeDrawList(const DrawList& list, Color clear, int width, int height, PixelImage& out);

}  // namespace engine
