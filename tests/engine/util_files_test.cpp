/*
 * Tests reading, plain writing, atomic writing and removal of files in a temporary folder that
 * belongs to each test. Atomic writes are judged by what is left on disk: either the old or the
 * new text in full, and no extra file beside it. FilesTestHooks makes a write fail after a chosen
 * number of bytes, and LogCapture shows whether a failure was reported or passed quietly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "engine/util/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

class FilesTest : public ::testing::Test {
protected:
    // The hook is shared by the whole process, so a failure that was armed but not used up would
    // otherwise hit a write in a later test.
    void TearDown() override { FilesTestHooks::ClearFailure(); }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::string ReadBack(const std::filesystem::path& path) const {
        std::string text;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns a string.
        EXPECT_TRUE(ReadTextFile(path, text)) << path;
        return text;
    }

    TemporaryFolder folder_{"hoplin-files-test"};
    // Built from folder_, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path target_ = folder_.Path() / "GameData.dat";
};

TEST_F(FilesTest, TextComesBackByteForByte) {
    // The s suffix keeps the NUL and the "tail" behind it. Together with the CRLF and the
    // non-ASCII letters this catches any newline translation or stop at a NUL.
    const std::string text = "{\r\n  \"name\": \"Zoë 漢字\"\n}\0tail"s;
    for (const bool atomic : {false, true}) {
        ASSERT_TRUE(atomic ? WriteTextFileAtomic(target_, text) : WriteTextFile(target_, text));
        EXPECT_EQ(ReadBack(target_), text) << (atomic ? "atomic" : "plain");
    }
}

TEST_F(FilesTest, ReadingAMissingFileFailsQuietlyAndKeepsOutput) {
    const LogCapture log;
    std::string out = "kept";
    EXPECT_FALSE(ReadTextFile(folder_.Path() / "absent.txt", out));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(FilesTest, ReadingAFolderFailsWithAnError) {
    const LogCapture log;
    std::string out;
    EXPECT_FALSE(ReadTextFile(folder_.Path(), out));
    // Unlike a missing file, which is an expected case and logs nothing, a path that exists but
    // cannot be read as a file is reported.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(FilesTest, ReadDropsAUtf8ByteOrderMark) {
    ASSERT_TRUE(WriteTextFile(target_, "\xEF\xBB\xBF{}"));
    EXPECT_EQ(ReadBack(target_), "{}");
}

TEST_F(FilesTest, AtomicWriteReplacesTheOldText) {
    // The old text is longer than the new one, so bytes left over from it would show up in the
    // result.
    ASSERT_TRUE(WriteTextFileAtomic(target_, "a much longer old text"));
    ASSERT_TRUE(WriteTextFileAtomic(target_, "new"));
    EXPECT_EQ(ReadBack(target_), "new");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"GameData.dat"});
}

TEST_F(FilesTest, FailedAtomicWriteKeepsOldFileAndLeavesNoTemporary) {
    // The text has 25 bytes, so the loop below fails the write after 0, 12 and 25 of them.
    const std::string newText = "new text that never lands";
    // Nothing written, part of the text, and all of it but before the sync and rename.
    for (const std::size_t failAfter : {std::size_t{0}, newText.size() / 2, newText.size()}) {
        // Must come before the hook is armed, or this setup write would take the failure meant for
        // the next one.
        ASSERT_TRUE(WriteTextFileAtomic(target_, "old"));
        const LogCapture log;
        FilesTestHooks::FailNextWriteAfterBytes(failAfter);
        EXPECT_FALSE(WriteTextFileAtomic(target_, newText)) << failAfter;
        EXPECT_EQ(ReadBack(target_), "old") << failAfter;
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"GameData.dat"}) << failAfter;
        EXPECT_TRUE(log.Contains(LogType::Error, "GameData.dat")) << failAfter;
    }
}

TEST_F(FilesTest, TheFailureHookFiresOnlyOnce) {
    FilesTestHooks::FailNextWriteAfterBytes(1);
    EXPECT_FALSE(WriteTextFileAtomic(target_, "first"));
    EXPECT_TRUE(WriteTextFileAtomic(target_, "second"));
    EXPECT_EQ(ReadBack(target_), "second");
}

TEST_F(FilesTest, AtomicWriteThatCannotRenameLeavesNoTemporary) {
    const std::filesystem::path occupied = folder_.Path() / "occupied";
    // A regular file cannot be renamed over a folder, so the write gets as far as its last step
    // and fails there, when a temporary file would already exist.
    std::filesystem::create_directories(occupied / "child");
    const LogCapture log;
    EXPECT_FALSE(WriteTextFileAtomic(occupied, "text"));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"occupied"});
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(FilesTest, WritingIntoAMissingFolderFails) {
    const LogCapture log;
    EXPECT_FALSE(WriteTextFileAtomic(folder_.Path() / "missing" / "file.txt", "text"));
    EXPECT_FALSE(WriteTextFile(folder_.Path() / "missing" / "file.txt", "text"));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(FilesTest, AtomicWriteKeepsTheTargetsPermissions) {
    ASSERT_TRUE(WriteTextFile(target_, "old"));
    std::filesystem::permissions(target_,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WriteTextFileAtomic(target_, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(target_.c_str(), &info), 0);
    // The mask strips the file type bits from st_mode. The 0600 set on the old file must survive
    // although the atomic write puts a new file in its place.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, ExistsAndRemoveTreatFoldersAsNotFiles) {
    ASSERT_TRUE(WriteTextFile(target_, "x"));
    EXPECT_TRUE(FileExists(target_));
    EXPECT_FALSE(FileExists(folder_.Path()));

    EXPECT_TRUE(RemoveFile(target_));
    EXPECT_FALSE(FileExists(target_));
    EXPECT_TRUE(RemoveFile(target_)) << "already gone counts as removed";

    const LogCapture log;
    // The folder is empty by now, so a plain std::filesystem::remove would delete it; RemoveFile
    // has to refuse because it is not a file.
    EXPECT_FALSE(RemoveFile(folder_.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Path()));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace engine
