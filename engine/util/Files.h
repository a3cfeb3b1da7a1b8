#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Text files are UTF-8 and read and written byte for byte; no line endings are translated.
// Failures are logged and reported by the return value, never thrown.

// Leaves `out` untouched on failure. A missing file fails without a log message, because on a
// first launch that is expected; any other failure is logged. A leading UTF-8 byte-order mark
// is dropped.
bool ReadTextFile(const std::filesystem::path& path, std::string& out);

// As ReadTextFile, but a file of more than `maxBytes` bytes is refused with a logged error and
// reads as a failure; `tooLarge`, when given, tells that case apart from the others.
bool ReadTextFileUpTo(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                      bool* tooLarge = nullptr);

// Truncates and rewrites in place: a crash part-way leaves a partial file. Prefer
// WriteTextFileAtomic for anything the player would miss.
bool WriteTextFile(const std::filesystem::path& path, std::string_view text);

// Either the whole new text is in place or the old file is untouched: the text goes to a
// temporary file in the same folder, which is synced and renamed over the target, then the
// folder is synced. On failure the temporary is removed. An existing target's permissions are
// kept. `Unsynced` skips both syncs: a full disk or a failed write still leaves the old file
// whole, only a power cut may lose the newest text; for files rewritten often whose newest text
// is not worth a wait for the disk (the developer log).
enum class WriteDurability { Synced, Unsynced };
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text,
                         WriteDurability durability = WriteDurability::Synced);

// True only for regular files (or links to them), not folders.
bool FileExists(const std::filesystem::path& path);

// True when the file is gone afterwards, including when it never existed.
bool RemoveFile(const std::filesystem::path& path);

// Lets tests reproduce a crash or full disk in the middle of a write.
class FilesTestHooks {
public:
    // The next write (plain or atomic) writes at most `bytes` bytes of its text and then fails.
    static void FailNextWriteAfterBytes(std::size_t bytes);
    static void ClearFailure();
};

}  // namespace engine
