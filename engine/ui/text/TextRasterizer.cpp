/*
 * Paints a layout's glyphs into an image cut to their bounds and records where that image lies in
 * canvas units. Glyph positions are first scaled and rounded to whole-pixel stamps; the stamps
 * give the bounds, and each is then blended in layout order relative to the top-left corner of
 * those bounds. The layout's sprites are not drawn here.
 */
#include "engine/ui/text/TextRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/math/ChannelByte.h"
#include "engine/ui/text/FontFace.h"

namespace engine::ui {
namespace {
// A limit for each side. Stamps beyond it are cut off by the range checks in Draw.
constexpr int kLargestImageSide = 4096;

// Points into the layout's glyph list, so it is valid only while that list is unchanged. Position
// and size are in scaled pixels, before the image's origin is subtracted.
struct Stamp {
    const PlacedGlyph* glyph;
    const GlyphBitmap* bitmap;  // null: draw a box
    int x;
    int y;
    int width;
    int height;
};

// False when nothing covers the pixel, which is then left as it was.
bool Blend(std::uint8_t* dst, Color c, float coverage) {
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f)
        return false;
    const float da = dst[3] / 255.0f;
    // Source over destination: 0.5 over 0.5 gives 0.75. The colours are stored unmultiplied, so
    // `mix` divides by this value, which can't be zero once `sa` is above zero.
    const float outA = sa + da * (1.0f - sa);
    const auto mix = [&](float s, std::uint8_t d) {
        return ChannelByte((s * sa + d / 255.0f * da * (1.0f - sa)) / outA);
    };
    dst[0] = mix(c.r, dst[0]);
    dst[1] = mix(c.g, dst[1]);
    dst[2] = mix(c.b, dst[2]);
    dst[3] = ChannelByte(outA);
    return true;
}

Color ColorAt(const TextLayout& layout, const PlacedGlyph& g, float u, float v) {
    if (g.gradient < 0)
        return g.color;
    // The gradient tints the glyph's own colour and doesn't replace it.
    return g.color * layout.gradients[static_cast<size_t>(g.gradient)].At(u, v);
}

std::vector<Stamp> CollectStamps(const TextLayout& layout, float scale) {
    std::vector<Stamp> stamps;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.codepoint == ' ' || !g.face)
            continue;
        // Size and position are rounded to whole pixels, so each bitmap pixel lands on exactly one
        // image pixel.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(g.size * scale)));
        const int penX = static_cast<int>(std::lround(g.x * scale));
        const int baseline = static_cast<int>(std::lround(g.baseline * scale));
        if (const GlyphBitmap* bitmap = g.face->Glyph(g.codepoint, pixelSize)) {
            stamps.push_back({&g, bitmap, penX, baseline - bitmap->ascent, bitmap->width, bitmap->height});
        } else if (!g.face->IsLoaded()) {
            // While the face isn't loaded, a box standing on the baseline takes the glyph's place:
            // advance 12 and size 24 at scale 1 give 9 by 16. A loaded face that has no bitmap for
            // the character draws nothing.
            const int w = std::max(1, static_cast<int>(g.advance * scale * 0.8f));
            const int h = std::max(1, static_cast<int>(g.size * scale * 0.7f));
            stamps.push_back({&g, nullptr, penX, baseline - h, w, h});
        }
    }
    return stamps;
}

// What blending one colour at each glyph coverage byte over a clear pixel gives: the glyphs of a
// label rarely overlap, so most pixels are blended over clear ones, and over a clear pixel the
// result depends on the colour and the coverage alone (the clear pixel's colour is weighed by its
// zero alpha). Each coverage is blended once, by Blend itself, the first time it is met.
class ClearPixelBlends {
public:
    // Keeps the table across glyphs of the same colour and forgets it when the colour changes.
    // Clearing the flags is enough, since a pixel is rebuilt before it is read again.
    void Use(Color color) {
        if (valid_ && color == color_)
            return;
        color_ = color;
        valid_ = true;
        known_.fill(Known::No);
    }
    // `coverage` must always be the same for a given `coverageByte`, because the byte alone is the
    // key. Use must have set the colour first.
    void BlendOver(std::uint8_t* dst, std::uint8_t coverageByte, float coverage) {
        if (dst[3] != 0) {
            Blend(dst, color_, coverage);
            return;
        }
        Known& known = known_[coverageByte];
        std::array<std::uint8_t, 4>& pixel = pixels_[coverageByte];
        if (known == Known::No) {
            pixel = {0, 0, 0, 0};
            known = Blend(pixel.data(), color_, coverage) ? Known::Written : Known::LeftAlone;
        }
        if (known == Known::Written)
            std::memcpy(dst, pixel.data(), 4);
    }

private:
    // LeftAlone remembers that blending drew nothing, so the destination isn't written and the
    // blend isn't tried again.
    enum class Known : std::uint8_t { No, Written, LeftAlone };
    Color color_;
    bool valid_ = false;
    std::array<Known, 256> known_{};
    std::array<std::array<std::uint8_t, 4>, 256> pixels_{};
};

void Draw(const TextLayout& layout, const Stamp& s, int originX, int originY, float scale, PixelImage& image,
          ClearPixelBlends& clearBlends) {
    const PlacedGlyph& g = *s.glyph;
    const float lineTop = g.lineTop * scale;
    // At least one pixel, so the division for `v` can't be by zero.
    const float lineHeight = std::max(1.0f, (g.lineBottom - g.lineTop) * scale);
    const bool plain = g.gradient < 0;  // one colour for the whole glyph
    if (plain)
        clearBlends.Use(g.color);
    for (int y = 0; y < s.height; ++y) {
        const int iy = s.y + y - originY;
        if (iy < 0 || iy >= image.height)
            continue;
        // Measured down the line's box: a top of 10, a height of 40 and row 30 give 0.5.
        const float v = std::clamp((static_cast<float>(s.y + y) - lineTop) / lineHeight, 0.0f, 1.0f);
        for (int x = 0; x < s.width; ++x) {
            const int ix = s.x + x - originX;
            if (ix < 0 || ix >= image.width)
                continue;
            // Without a bitmap, the box's outermost pixels keep this full coverage and the inside
            // is skipped.
            std::uint8_t coverageByte = 255;
            if (s.bitmap) {
                coverageByte = s.bitmap->alpha[static_cast<size_t>(y) * s.bitmap->width + x];
            } else if (x > 0 && y > 0 && x < s.width - 1 && y < s.height - 1) {
                coverageByte = 0;  // outline only
            }
            if (coverageByte == 0)
                continue;
            const float coverage = s.bitmap ? coverageByte / 255.0f : 1.0f;
            if (plain) {
                clearBlends.BlendOver(image.PixelAt(ix, iy), coverageByte, coverage);
                continue;
            }
            // Runs from 0 at the glyph's left column to 1 at its right; a single column takes 0 to
            // avoid dividing by zero.
            const float u = s.width > 1 ? static_cast<float>(x) / static_cast<float>(s.width - 1) : 0.0f;
            Blend(image.PixelAt(ix, iy), ColorAt(layout, g, u, v), coverage);
        }
    }
}
}  // namespace

void RasterizeText(const TextLayout& layout, float pixelScale, TextBitmap& out) {
    out = TextBitmap{};
    // Kept above zero because the area is divided by it at the end.
    float scale = std::max(pixelScale, 0.01f);
    std::vector<Stamp> stamps = CollectStamps(layout, scale);
    if (stamps.empty())
        return;
    int minX = stamps.front().x, minY = stamps.front().y;
    int maxX = minX + stamps.front().width, maxY = minY + stamps.front().height;
    for (const Stamp& s : stamps) {
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x + s.width);
        maxY = std::max(maxY, s.y + s.height);
    }
    const int width = std::min(maxX - minX, kLargestImageSide);
    const int height = std::min(maxY - minY, kLargestImageSide);
    if (width <= 0 || height <= 0)
        return;
    out.image = PixelImage(width, height);
    ClearPixelBlends clearBlends;
    for (const Stamp& s : stamps)
        Draw(layout, s, minX, minY, scale, out.image, clearBlends);
    // Taken from the rounded pixel bounds and not from the layout's own positions, so image pixels
    // and screen pixels line up: a left edge at pixel 13 with scale 2 is 6.5 units.
    out.area = {static_cast<float>(minX) / scale, static_cast<float>(minY) / scale,
                static_cast<float>(width) / scale, static_cast<float>(height) / scale};
}

}  // namespace engine::ui
