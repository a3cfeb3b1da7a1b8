#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "engine/math/Color.h"
#include "engine/ui/text/TextRasterizer.h"

namespace engine::ui {

// Puts a border of `widthPixels` in `colour` round every glyph of a rasterised label, under the
// glyphs, so the label reads on any background. The image and its area grow by the width on
// every side; `pixelScale` (screen pixels per canvas unit) converts the growth to the area's
// units. A width below half a pixel or a clear colour leaves the bitmap as it is.
void AddTextOutline(TextBitmap& bitmap, Color colour, float widthPixels, float pixelScale);

}  // namespace engine::ui
