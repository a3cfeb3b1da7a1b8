#pragma once

#include <filesystem>

#include "engine/render/PixelImage.h"

namespace engine {

// Reads PNG and the other formats of SDL2_image into straight RGBA pixels. Logs and returns
// false when the file is missing or unreadable.
bool ReadImageFile(const std::filesystem::path& path, PixelImage& out);
// The size a PNG file declares in its header, read without decoding it. False (and nothing
// logged) when the file is missing, is no PNG or declares no usable size.
bool ReadPngSize(const std::filesystem::path& path, int& width, int& height);
// Writes a PNG (the folder is created). Logs and returns false on failure, a file that could
// not be written whole (a full disk) included.
bool WritePngFile(const PixelImage& image, const std::filesystem::path& path);

}  // namespace engine
