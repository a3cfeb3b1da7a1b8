#include "engine/util/TemporaryFolder.h"

#include <string>
#include <system_error>

#include "engine/util/Crypto.h"
#include "engine/util/Log.h"

namespace engine {

TemporaryFolder::TemporaryFolder(std::string_view namePrefix)
    : path_(std::filesystem::temp_directory_path() / (std::string(namePrefix) + "-" + RandomHexId128())) {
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
