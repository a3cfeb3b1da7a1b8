#include "engine/ui/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/FontFace.h"

namespace engine::ui {
namespace {
constexpr int kLargestImageSide = 4096;

struct Stamp {
    const PlacedGlyph* glyph;
    const GlyphBitmap* bitmap;  // null: draw a box
    int x;
    int y;
    int width;
    int height;
};

void Blend(std::uint8_t* dst, Color c, float coverage) {
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f)
        return;
    const float da = dst[3] / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    const auto mix = [&](float s, std::uint8_t d) {
        const float value = (s * sa + d / 255.0f * da * (1.0f - sa)) / outA;
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    dst[0] = mix(c.r, dst[0]);
    dst[1] = mix(c.g, dst[1]);
    dst[2] = mix(c.b, dst[2]);
    dst[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
}

Color ColorAt(const TextLayout& layout, const PlacedGlyph& g, float u, float v) {
    if (g.gradient < 0)
        return g.color;
    return g.color * layout.gradients[static_cast<size_t>(g.gradient)].At(u, v);
}

std::vector<Stamp> CollectStamps(const TextLayout& layout, float scale) {
    std::vector<Stamp> stamps;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.codepoint == ' ' || !g.face)
            continue;
        const int pixelSize = std::max(1, static_cast<int>(std::lround(g.size * scale)));
        const int penX = static_cast<int>(std::lround(g.x * scale));
        const int baseline = static_cast<int>(std::lround(g.baseline * scale));
        if (const GlyphBitmap* bitmap = g.face->Glyph(g.codepoint, pixelSize)) {
            stamps.push_back({&g, bitmap, penX, baseline - bitmap->ascent, bitmap->width, bitmap->height});
        } else if (!g.face->IsLoaded()) {
            const int w = std::max(1, static_cast<int>(g.advance * scale * 0.8f));
            const int h = std::max(1, static_cast<int>(g.size * scale * 0.7f));
            stamps.push_back({&g, nullptr, penX, baseline - h, w, h});
        }
    }
    return stamps;
}

void Draw(const TextLayout& layout, const Stamp& s, int originX, int originY, float scale,
          PixelImage& image) {
    const PlacedGlyph& g = *s.glyph;
    const float lineTop = g.lineTop * scale;
    const float lineHeight = std::max(1.0f, (g.lineBottom - g.lineTop) * scale);
    for (int y = 0; y < s.height; ++y) {
        const int iy = s.y + y - originY;
        if (iy < 0 || iy >= image.height)
            continue;
        const float v = std::clamp((static_cast<float>(s.y + y) - lineTop) / lineHeight, 0.0f, 1.0f);
        for (int x = 0; x < s.width; ++x) {
            const int ix = s.x + x - originX;
            if (ix < 0 || ix >= image.width)
                continue;
            float coverage = 1.0f;
            if (s.bitmap) {
                coverage = s.bitmap->alpha[static_cast<size_t>(y) * s.bitmap->width + x] / 255.0f;
            } else if (x > 0 && y > 0 && x < s.width - 1 && y < s.height - 1) {
                coverage = 0.0f;  // outline only
            }
            if (coverage <= 0.0f)
                continue;
            const float u = s.width > 1 ? static_cast<float>(x) / static_cast<float>(s.width - 1) : 0.0f;
            Blend(image.PixelAt(ix, iy), ColorAt(layout, g, u, v), coverage);
        }
    }
}
}  // namespace

void RasterizeText(const TextLayout& layout, float pixelScale, TextBitmap& out) {
    out = TextBitmap{};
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
    for (const Stamp& s : stamps)
        Draw(layout, s, minX, minY, scale, out.image);
    out.area = {static_cast<float>(minX) / scale, static_cast<float>(minY) / scale,
                static_cast<float>(width) / scale, static_cast<float>(height) / scale};
}

}  // namespace engine::ui
