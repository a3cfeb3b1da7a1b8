#include "engine/util/TemporaryFolder.h"

#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#include "engine/util/Log.h"

namespace engine {
namespace {

// 128 bits from the system's entropy, as hex: unique enough for a scratch folder. The crypto
// library's generator would do too, but seeding it costs more than everything a test's game
// start does before its first frame.
std::string UniqueSuffix() {
    std::random_device entropy;
    std::string suffix;
    for (int word = 0; word < 4; ++word) {
        const std::uint32_t bits = entropy();
        for (int shift = 28; shift >= 0; shift -= 4)
            suffix += "0123456789abcdef"[(bits >> shift) & 0xF];
    }
    return suffix;
}

}  // namespace

TemporaryFolder::TemporaryFolder(std::string_view namePrefix)
    : path_(std::filesystem::temp_directory_path() / (std::string(namePrefix) + "-" + UniqueSuffix())) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) {
        Log::Error("TemporaryFolder: cannot create '" + path_.string() + "': " + error.message());
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) {
        Log::Warning("TemporaryFolder: cannot remove '" + path_.string() + "': " + error.message());
    }
}

}  // namespace engine
