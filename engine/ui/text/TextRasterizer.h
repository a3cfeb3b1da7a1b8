#pragma once

#include <cstddef>  // PixelImage.h uses size_t without including it

#include "engine/render/PixelImage.h"
#include "engine/render/RectF.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

// A label's characters drawn into one straight-alpha image at screen resolution.
struct TextBitmap {
    PixelImage image;
    RectF area;  // the part of the layout frame (y-down, canvas units) the image covers
};

// `pixelScale` is screen pixels per canvas unit; the image grows past the box where glyphs
// overhang it. Characters of a face whose file is missing are drawn as outlined boxes.
void RasterizeText(const TextLayout& layout, float pixelScale, TextBitmap& out);

}  // namespace engine::ui
