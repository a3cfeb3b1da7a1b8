#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/util/Log.h"

namespace engine {

bool ReadImageFile(const std::filesystem::path& path, PixelImage& out) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Error("Cannot read the image '" + path.string() + "': " + IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot convert the image '" + path.string() + "': " + SDL_GetError());
        return false;
    }
    out = PixelImage(rgba->w, rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(source + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4,
                    out.PixelAt(0, y));
    SDL_FreeSurface(rgba);
    return true;
}

bool WritePngFile(const PixelImage& image, const std::filesystem::path& path) {
    if (image.IsEmpty()) {
        Log::Error("No pixels to write to '" + path.string() + "'");
        return false;
    }
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot prepare the image for writing: ") + SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written)
        Log::Error("Cannot write '" + path.string() + "': " + IMG_GetError());
    return written;
}

}  // namespace engine
