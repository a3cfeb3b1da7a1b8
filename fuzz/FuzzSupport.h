#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

// What every fuzz target shares: a quiet log (every input is some kind of bad input, and
// echoing each complaint would slow the run to a crawl) and a data folder of its own.
namespace fuzz {

inline const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        engine::Log::SetEchoToStderr(false);
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("hoplin-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        engine::DataFolder::SetPath(path);
        return path;
    }();
    return folder;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The file as a player's data folder would hold it.
inline void WriteDataFile(const std::filesystem::path& relative, std::string_view text) {
    const std::filesystem::path path = DataFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    engine::WriteTextFile(path, text);
}

}  // namespace fuzz
