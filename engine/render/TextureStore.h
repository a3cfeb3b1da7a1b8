#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"

namespace engine {

// A handle to a texture of the TextureStore. 0 is "no texture" (draws untextured).
struct TextureId {
    std::uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    constexpr explicit operator bool() const { return IsValid(); }
    constexpr bool operator==(const TextureId&) const = default;
};

// The CPU-side pixels of every texture, shared by all back ends: the software rasteriser reads
// them directly and the SDL back end uploads them on first use and again after each change
// (Version). Images in content are loaded once per path, a PNG's pixels only when first asked
// for (Get): sprites need no more than its size, and a run without a window or screenshots
// never draws them. The UI uploads text and other generated pixels with Create/Update. Main
// thread only.
class TextureStore {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Entry {
        PixelImage pixels;
        std::string name;
        std::uint32_t version = 0;  // grows on every Update
    };

    // Copies `rgba` (width*height*4 bytes, straight alpha). A short buffer logs an error and
    // yields a texture of that size filled with transparent pixels.
    static TextureId Create(int width, int height, std::span<const std::uint8_t> rgba, std::string name = {});
    static TextureId Create(PixelImage pixels, std::string name = {});
    // Replaces the pixels (the size may change). False for an unknown id.
    static bool Update(TextureId id, int width, int height, std::span<const std::uint8_t> rgba);
    static void Release(TextureId id);
    // An image file below the content folder (PNG and the other SDL2_image formats), cached by
    // path. Logs and returns no texture when the file is missing or unreadable.
    static TextureId LoadContentImage(std::string_view relativePath);
    // The first texture created with that name, or no texture.
    static TextureId Find(std::string_view name);
    // Null for released or unknown ids. Reads a content image's pixels if they are not yet read;
    // a file that no longer decodes to its declared size is logged and stays transparent.
    static const Entry* Get(TextureId id);
    // The size of the pixels without reading them. Nothing for released or unknown ids.
    static std::optional<Size> SizeOf(TextureId id);
    static int LiveCount();
};

}  // namespace engine
