/*
 * Deletes temporaries that other processes left behind, recognising them by file name alone. The
 * public function starts RemoveIn on the folder, which goes one level down and asks
 * WritingProcessOf who wrote each file.
 */
#include "foundation/save/LeftoverTemporaries.h"

#include <unistd.h>

#include <cctype>
#include <string>
#include <string_view>
#include <system_error>

#include "devtools/logging/Debug.h"
#include "engine/util/Files.h"

namespace {

bool AllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// The process id in "<name>.tmp-<pid>-<n>", or -1 when the name is not of that form.
long WritingProcessOf(std::string_view name) {
    // In "GameData.dat.tmp-4321-7" the part after the five marker characters is "4321-7", giving
    // 4321. A further dash, as in "4321-7-2", fails the digit check and gives -1.
    const std::size_t marker = name.rfind(".tmp-");
    if (marker == std::string_view::npos || marker == 0)
        return -1;
    const std::string_view rest = name.substr(marker + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) ||
        !AllDigits(rest.substr(dash + 1)))
        return -1;
    return std::stol(std::string(rest.substr(0, dash)));
}

int RemoveIn(const std::filesystem::path& folder, bool descend) {
    int removed = 0;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries, so its count is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (descend && entry.is_directory(error)) {
            // Passing false ends the descent here, so folders further down are skipped.
            removed += RemoveIn(entry.path(), false);
            continue;
        }
        const long writer = WritingProcessOf(entry.path().filename().string());
        if (writer < 0 || writer == static_cast<long>(::getpid()) || !entry.is_regular_file(error))
            continue;
        if (engine::RemoveFile(entry.path())) {
            Debug::LogWarning("Removed the temporary of a write that did not finish: " +
                              entry.path().string());
            ++removed;
        }
    }
    return removed;
}

}  // namespace

int RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    return RemoveIn(folder, true);
}
