/*
 * Lists a content folder's JSON files in a repeatable order.
 */
#include "engine/render/DefinitionStore.h"

#include <algorithm>

#include "engine/util/DataFolder.h"

namespace engine {

std::vector<std::filesystem::path> ContentJsonFiles(std::string_view folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened yields an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder::Path() / folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
