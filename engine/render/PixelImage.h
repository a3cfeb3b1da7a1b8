/*
 * Holds an image as one contiguous byte array, with unchecked pixel pointers for fast access and a
 * checked colour read.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Straight-alpha RGBA8 pixels, row by row from the top-left, 4 bytes a pixel.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    PixelImage() = default;
    // Widening before the multiplication keeps large sizes from overflowing int. The zero fill
    // makes every pixel fully transparent.
    PixelImage(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // No range check: test Contains first, as ColorAt does, or the pointer may land in another row
    // or outside the array.
    std::uint8_t* PixelAt(int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    const std::uint8_t* PixelAt(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    // Clear outside the image.
    Color ColorAt(int x, int y) const {
        if (!Contains(x, y))
            return Color::Clear();
        const std::uint8_t* p = PixelAt(x, y);
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
};

}  // namespace engine
