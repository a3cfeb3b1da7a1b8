#pragma once

#include <filesystem>

namespace engine {

// Writes the last frame the render system drew to a PNG: read back from the window's renderer,
// or rasterised in software by the null back end in headless runs. False (logged) without a
// back end or a drawn frame.
bool WriteScreenshot(const std::filesystem::path& path);

}  // namespace engine
