/*
 * Fills triangles pixel by pixel on the CPU. RasterizeDrawList clears the image, narrows the pixel
 * bounds to each command's clip and passes its triangles to FillTriangle, which interpolates
 * colour and uv, multiplies in the texel, applies the effect and blends into the bytes already
 * there. Blending reads the destination, so commands must run one after another in the list's draw
 * order.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/ChannelByte.h"

namespace engine {
namespace {

struct Target {
    PixelImage& image;
    int minX, minY, maxX, maxY;  // inclusive-exclusive pixel bounds after the clip
};

struct Shading {
    const PixelImage* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    DrawEffect effect;
};

// Twice the signed area of the triangle a, b, p: zero on the line through a and b, with opposite
// signs on its two sides.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// With y down, a top edge is horizontal with the other corner below; a left edge goes down.
bool IsTopLeft(Vector2 from, Vector2 to) {
    // For an edge of non-zero length this is true in one direction and false in the other. Two
    // triangles on either side of a shared edge walk it in opposite directions, so just one of
    // them keeps a pixel centre lying on it.
    const Vector2 d = to - from;
    return (d.y == 0.0f && d.x > 0.0f) || d.y < 0.0f;
}

Color Sample(const PixelImage& texture, Vector2 uv) {
    // Subtracting the floor wraps the coordinate: 1.25 becomes 0.25 and -0.25 becomes 0.75, which
    // are columns 1 and 3 of a texture 4 wide. A tiny negative value can round up to 1.0, which
    // the clamp below holds to the last column.
    const float u = uv.x - std::floor(uv.x);
    const float v = uv.y - std::floor(uv.y);
    const int x = std::clamp(static_cast<int>(u * texture.width), 0, texture.width - 1);
    const int y = std::clamp(static_cast<int>(v * texture.height), 0, texture.height - 1);
    return texture.ColorAt(x, y);
}

// Runs after the texel is multiplied in, so greyscale acts on the texture's own colours here,
// while ShadedColor in the SDL back end changes only the vertex tint.
Color ApplyEffect(Color c, const DrawEffect& effect) {
    if (effect.greyscale > 0.0f) {
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        const float t = std::clamp(effect.greyscale, 0.0f, 1.0f);
        c = {c.r + (grey - c.r) * t, c.g + (grey - c.g) * t, c.b + (grey - c.b) * t, c.a};
    }
    if (effect.glow != 0.0f) {
        const float k = std::max(0.0f, 1.0f + effect.glow);
        c = {c.r * k, c.g * k, c.b * k, c.a};
    }
    return c;
}

void Blend(std::uint8_t* dst, Color src, BlendMode blend) {
    const float a = std::clamp(src.a, 0.0f, 1.0f);
    if (a <= 0.0f)
        return;
    const float dr = dst[0] / 255.0f;
    const float dg = dst[1] / 255.0f;
    const float db = dst[2] / 255.0f;
    const float da = dst[3] / 255.0f;
    if (blend == BlendMode::Additive) {
        dst[0] = ChannelByte(dr + src.r * a);
        dst[1] = ChannelByte(dg + src.g * a);
        dst[2] = ChannelByte(db + src.b * a);
        return;
    }
    dst[0] = ChannelByte(src.r * a + dr * (1.0f - a));
    dst[1] = ChannelByte(src.g * a + dg * (1.0f - a));
    dst[2] = ChannelByte(src.b * a + db * (1.0f - a));
    dst[3] = ChannelByte(a + da * (1.0f - a));
}

void FillTriangle(Target& target, const Shading& shading, DrawVertex v0, DrawVertex v1, DrawVertex v2) {
    float area = Edge(v0.position, v1.position, v2.position);
    if (area == 0.0f)
        return;
    // Swapping two corners flips the sign, so both windings are filled and inside means that no
    // weight is negative.
    if (area < 0.0f) {
        std::swap(v1, v2);
        area = -area;
    }
    const Vector2 p0 = v0.position, p1 = v1.position, p2 = v2.position;
    const int minX = std::max(target.minX, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int maxX = std::min(target.maxX, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const int minY = std::max(target.minY, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int maxY = std::min(target.maxY, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    // Positive area here means counter-clockwise in a y-down frame, so edges are walked as
    // (p1 -> p2), (p2 -> p0), (p0 -> p1) and the top-left test uses the reverse direction.
    const bool tl0 = IsTopLeft(p2, p1), tl1 = IsTopLeft(p0, p2), tl2 = IsTopLeft(p1, p0);
    for (int y = minY; y < maxY; ++y) {
        for (int x = minX; x < maxX; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float w0 = Edge(p1, p2, p);
            const float w1 = Edge(p2, p0, p);
            const float w2 = Edge(p0, p1, p);
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            if ((w0 == 0 && !tl0) || (w1 == 0 && !tl1) || (w2 == 0 && !tl2))
                continue;
            // The weights sum to `area`, so the shares sum to 1. For corners (0,0), (4,0) and
            // (0,4) the area is 16, and pixel (0,0) has weights 12, 2 and 2, giving 0.75, 0.125
            // and 0.125.
            const float b0 = w0 / area, b1 = w1 / area, b2 = w2 / area;
            Color c{v0.color.r * b0 + v1.color.r * b1 + v2.color.r * b2,
                    v0.color.g * b0 + v1.color.g * b1 + v2.color.g * b2,
                    v0.color.b * b0 + v1.color.b * b1 + v2.color.b * b2,
                    v0.color.a * b0 + v1.color.a * b1 + v2.color.a * b2};
            if (shading.texture) {
                const Vector2 uv = v0.uv * b0 + v1.uv * b1 + v2.uv * b2;
                c = c * Sample(*shading.texture, uv);
            }
            Blend(target.image.PixelAt(x, y), ApplyEffect(c, shading.effect), shading.blend);
        }
    }
}

void Clear(PixelImage& image, Color clear) {
    const std::uint8_t bytes[4] = {ChannelByte(clear.r), ChannelByte(clear.g), ChannelByte(clear.b),
                                   ChannelByte(clear.a)};
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        std::copy_n(bytes, 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

void RasterizeDrawList(const DrawList& list, Color clear, int width, int height, PixelImage& out) {
    // An image of the right size keeps its buffer; Clear then overwrites its old content.
    if (out.width != width || out.height != height)
        out = PixelImage(width, height);
    Clear(out, clear);
    std::vector<std::uint32_t> order;
    list.DrawOrder(order);
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    for (const std::uint32_t c : order) {
        const DrawCommand& command = list.Commands()[c];
        Target target{out, 0, 0, width, height};
        if (command.clip >= 0) {
            const RectF clip = list.ClipRects()[static_cast<size_t>(command.clip)];
            // Clip edges are rounded to whole pixels and held inside the image, which keeps
            // PixelAt in range. A clip wholly outside leaves min at or above max, so the fill
            // loops do nothing.
            target.minX = std::max(0, static_cast<int>(std::lround(clip.x)));
            target.minY = std::max(0, static_cast<int>(std::lround(clip.y)));
            target.maxX = std::min(width, static_cast<int>(std::lround(clip.Right())));
            target.maxY = std::min(height, static_cast<int>(std::lround(clip.Bottom())));
        }
        Shading shading;
        shading.blend = command.blend;
        shading.effect = command.effect;
        if (command.texture.IsValid()) {
            const TextureStore::Entry* entry = TextureStore::Get(command.texture);
            if (!entry || entry->pixels.IsEmpty())
                continue;  // a released texture draws nothing rather than a coloured block
            shading.texture = &entry->pixels;
        }
        // Leftover indices that do not make up a full triangle are ignored.
        for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
            const std::uint32_t first = command.firstIndex + i;
            FillTriangle(target, shading, vertices[indices[first]], vertices[indices[first + 1]],
                         vertices[indices[first + 2]]);
        }
    }
}

}  // namespace engine
