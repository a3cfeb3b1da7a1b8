/*
 * Reads and writes whole text files with logged failures and boolean results. Reading collects the
 * file in blocks up to a cap and hands the text over only once it is complete. Both writers share
 * one loop that copes with partial writes and can be told to fail on purpose. The atomic writer
 * fills a temporary file, closes it and renames it over the target, and that order is what keeps
 * the old file whole until the new one is ready. The armed failure and the temporary-name counter
 * are atomics shared by all threads.
 */
#include "engine/util/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/util/Log.h"

namespace engine {

namespace {

// Negative because 0 is a valid setting: it makes a write fail before its first byte.
constexpr long long kNoInjectedFailure = -1;
std::atomic<long long> injectedFailureAfterBytes{kNoInjectedFailure};
std::atomic<unsigned> temporaryCounter{0};

// Reads errno, so it has to run before another system call can overwrite the value.
std::string LastSystemError() {
    return std::error_code(errno, std::generic_category()).message();
}

// Owns one descriptor and closes it on scope exit unless Close() has already done so. It cannot be
// copied, since two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closing can report a delayed write error, so its result matters.
    bool Close(std::string& error) {
        const int fd = fd_;
        // Cleared before the call, so the destructor does not close the number again even when
        // close() reports an error. By then the number may already belong to another file.
        fd_ = -1;
        if (::close(fd) != 0) {
            error = "close failed: " + LastSystemError();
            return false;
        }
        return true;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view text, std::string& error) {
    // The exchange disarms the hook as it reads it, so one setting affects one write. With 4
    // armed, "abcdefgh" is cut to "abcd", written, and then reported as failed. A text that fits
    // within the limit is written whole and still reported as failed.
    const long long failAfter = injectedFailureAfterBytes.exchange(kNoInjectedFailure);
    const bool injectFailure = failAfter != kNoInjectedFailure;
    if (injectFailure && static_cast<unsigned long long>(failAfter) < text.size()) {
        text = text.substr(0, static_cast<std::size_t>(failAfter));
    }
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same text is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            error = "write failed: " + LastSystemError();
            return false;
        }
        // write() may accept only part of the text; the loop continues with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (injectFailure) {
        error = "write failed: simulated by FilesTestHooks";
        return false;
    }
    return true;
}

bool SyncToDisk(int fd, std::string& error) {
    if (::fsync(fd) != 0) {
        error = "fsync failed: " + LastSystemError();
        return false;
    }
    return true;
}

// The rename puts a new file in the target's place, so the old mode bits must be copied to it
// beforehand. Without an existing target, the mode given at creation stays.
void KeepPermissionsOf(const std::filesystem::path& target, int fd) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    // A bare name such as "save.dat" has an empty parent, which cannot be opened as a folder, so
    // "." stands in for it.
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// Unique within the machine (process id) and the process (counter), in the target's folder
// so the rename cannot cross file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    const std::string suffix =
        ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter.fetch_add(1));
    return FolderOf(target) / (target.filename().string() + suffix);
}

bool WriteSyncAndClose(FileDescriptor& file, std::string_view text, WriteDurability durability,
                       std::string& error) {
    // The steps stop at the first failure, leaving its reason in `error`. Syncing comes before the
    // caller's rename, so that after a power cut the new name does not point at text that never
    // reached the disk. If writing or syncing fails, the descriptor stays open until the caller's
    // FileDescriptor goes out of scope.
    return WriteAll(file.Get(), text, error) &&
           (durability == WriteDurability::Unsynced || SyncToDisk(file.Get(), error)) && file.Close(error);
}

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = "rename failed: " + LastSystemError();
        return false;
    }
    return true;
}

// Makes the rename itself durable. The new text is already in place when this fails, so it is
// only worth a warning.
void SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string error;
    if (!directory.IsOpen() || !SyncToDisk(directory.Get(), error)) {
        Log::Warning("Files: could not sync folder '" + folder.string() + "' after a write");
    }
}

void LogWriteFailure(const std::filesystem::path& path, const std::string& reason) {
    Log::Error("Files: could not write '" + path.string() + "': " + reason);
}

void StripByteOrderMark(std::string& text) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (text.starts_with(kUtf8Bom)) {
        text.erase(0, kUtf8Bom.size());
    }
}

}  // namespace

bool ReadTextFile(const std::filesystem::path& path, std::string& out) {
    // One below the largest value, because the reader adds 1 to the cap when it reserves room and
    // would otherwise wrap to 0.
    return ReadTextFileUpTo(path, std::numeric_limits<std::size_t>::max() - 1, out);
}

bool ReadTextFileUpTo(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                      bool* tooLarge) {
    // Cleared first, so each early return below reports some other kind of failure.
    if (tooLarge != nullptr) {
        *tooLarge = false;
    }
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return false;
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Files: cannot read '" + path.string() + "': not a regular file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Files: cannot open '" + path.string() + "' for reading");
        return false;
    }
    // Read one byte past the cap rather than trust the size on disk, which may change meanwhile;
    // the size on disk only makes room at once, sparing a copy of all read so far at each growth.
    std::string text;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error); !error)
        text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes) + 1));
    char buffer[64 * 1024];
    // The size is checked between blocks, so the text can pass the cap by up to one buffer. With a
    // cap of 100, a 200-byte file is read in one block and refused below, while a 100-byte file
    // goes round once more, finds nothing and is accepted. A short last block sets the stream's
    // fail state but still has a count, so its bytes are kept.
    while (text.size() <= maxBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file also stops the loop; only bad() marks a real read error.
    if (in.bad()) {
        Log::Error("Files: failed while reading '" + path.string() + "'");
        return false;
    }
    if (text.size() > maxBytes) {
        Log::Error("Files: '" + path.string() + "' is larger than " + std::to_string(maxBytes) +
                   " bytes; not read");
        if (tooLarge != nullptr) {
            *tooLarge = true;
        }
        return false;
    }
    // Runs after the cap check, so the three bytes of the mark count towards the limit.
    StripByteOrderMark(text);
    out = std::move(text);
    return true;
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    // The mode applies only when the file is created; an existing file keeps its own.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        LogWriteFailure(path, "open failed: " + LastSystemError());
        return false;
    }
    std::string error;
    if (!WriteAll(file.Get(), text, error) || !file.Close(error)) {
        LogWriteFailure(path, error);
        return false;
    }
    return true;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text,
                         WriteDurability durability) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    // O_EXCL makes the open fail if the name is already taken, so a leftover file is never written
    // into.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        LogWriteFailure(path,
                        "cannot create temporary file '" + temporary.string() + "': " + LastSystemError());
        return false;
    }
    KeepPermissionsOf(path, file.Get());
    std::string error;
    // Up to the rename only the temporary has been touched, so removing it is all the clean-up a
    // failure needs.
    if (!WriteSyncAndClose(file, text, durability, error) || !RenameOver(temporary, path, error)) {
        ::unlink(temporary.c_str());
        LogWriteFailure(path, error + "; the previous file is unchanged");
        return false;
    }
    // Comes after the rename because it is the folder's changed entry that has to reach the disk.
    // Its failure does not alter the result.
    if (durability == WriteDurability::Synced) {
        SyncFolder(FolderOf(path));
    }
    return true;
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool RemoveFile(const std::filesystem::path& path) {
    std::error_code error;
    // Checked first because remove() would also delete an empty folder.
    if (std::filesystem::is_directory(path, error)) {
        Log::Error("Files: refusing to remove '" + path.string() + "': it is a folder");
        return false;
    }
    // A missing file sets no error here, so it counts as removed.
    std::filesystem::remove(path, error);
    if (error) {
        Log::Error("Files: cannot remove '" + path.string() + "': " + error.message());
        return false;
    }
    return true;
}

void FilesTestHooks::FailNextWriteAfterBytes(std::size_t bytes) {
    injectedFailureAfterBytes.store(static_cast<long long>(bytes));
}

void FilesTestHooks::ClearFailure() {
    injectedFailureAfterBytes.store(kNoInjectedFailure);
}

}  // namespace engine
