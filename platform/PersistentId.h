#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The id stored under `key` in the JSON file, or a new random 32-hex-digit id that is stored
// there (with the file's other members kept) for every later call, in this run or the next.
std::string ReadOrCreateId(const std::filesystem::path& file, const char* key);

}  // namespace platform
