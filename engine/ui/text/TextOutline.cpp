/*
 * Outlines a finished label by spreading its alpha over a soft disc, tinting that spread with the
 * outline colour and laying the old pixels on top. The result is a larger image that replaces the
 * old one. The area grows by the same margin, converted to canvas units, so the glyphs stay where
 * they were on screen.
 */
#include "engine/ui/text/TextOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/ChannelByte.h"

namespace engine::ui {

namespace {

// Offsets within a disc of the radius, with the coverage of each (soft at the rim), so the
// outline's edge is antialiased like the glyphs.
struct DiscTap {
    int dx = 0;
    int dy = 0;
    float weight = 1.0f;
};

// With radius 2, a tap at distance 1 weighs 1, one at distance 2 weighs 0.5 and the (2, 1) tap
// about 0.26, while (2, 2) is dropped.
std::vector<DiscTap> DiscOf(float radius) {
    std::vector<DiscTap> taps;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            const float weight = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
            if (weight > 0.0f)
                taps.push_back({dx, dy, weight});
        }
    }
    return taps;
}

// The largest glyph coverage within the disc round each pixel of the grown image.
std::vector<float> DilatedAlpha(const PixelImage& glyphs, int grow, const std::vector<DiscTap>& disc) {
    const int width = glyphs.width + 2 * grow;
    const int height = glyphs.height + 2 * grow;
    std::vector<float> coverage(static_cast<std::size_t>(width) * height, 0.0f);
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            const float alpha = glyphs.PixelAt(x, y)[3] / 255.0f;
            if (alpha <= 0.0f)
                continue;
            // The disc reaches at most `grow` pixels, as both are the radius rounded up, so no tap
            // leaves the grown image.
            for (const DiscTap& tap : disc) {
                float& cell =
                    coverage[static_cast<std::size_t>(y + grow + tap.dy) * width + (x + grow + tap.dx)];
                // The largest value and not the sum, or overlapping discs would harden the soft
                // rim.
                cell = std::max(cell, alpha * tap.weight);
            }
        }
    }
    return coverage;
}

}  // namespace

void AddTextOutline(TextBitmap& bitmap, Color colour, float widthPixels, float pixelScale) {
    if (bitmap.image.IsEmpty() || widthPixels < 0.5f || colour.a <= 0.0f || pixelScale <= 0.0f)
        return;
    const int grow = static_cast<int>(std::ceil(widthPixels));
    const PixelImage& glyphs = bitmap.image;
    const std::vector<float> coverage = DilatedAlpha(glyphs, grow, DiscOf(widthPixels));
    PixelImage result(glyphs.width + 2 * grow, glyphs.height + 2 * grow);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            // In the margin these coordinates lie outside the old image, from -grow upwards.
            const Color glyph = glyphs.ColorAt(x - grow, y - grow);
            // The outline fills only what the glyph leaves open: glyph alpha 0.6 under a full,
            // opaque outline gives 0.4, and 1 in total.
            const float under =
                colour.a * coverage[static_cast<std::size_t>(y) * result.width + x] * (1.0f - glyph.a);
            const float alpha = glyph.a + under;
            if (alpha <= 0.0f)
                continue;
            std::uint8_t* out = result.PixelAt(x, y);
            // Divided by the alpha because the image stores colours that aren't multiplied by it.
            out[0] = ChannelByte((glyph.r * glyph.a + colour.r * under) / alpha);
            out[1] = ChannelByte((glyph.g * glyph.a + colour.g * under) / alpha);
            out[2] = ChannelByte((glyph.b * glyph.a + colour.b * under) / alpha);
            out[3] = ChannelByte(alpha);
        }
    }
    // A growth of 3 pixels at a scale of 2 is 1.5 units on each side.
    const float growUnits = static_cast<float>(grow) / pixelScale;
    // `glyphs` refers to this same image, so it may be replaced only after the last read.
    bitmap.image = std::move(result);
    bitmap.area = {bitmap.area.x - growUnits, bitmap.area.y - growUnits, bitmap.area.width + 2 * growUnits,
                   bitmap.area.height + 2 * growUnits};
}

}  // namespace engine::ui
