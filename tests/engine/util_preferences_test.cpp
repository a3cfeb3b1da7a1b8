/*
 * Tests the key-value store that is kept as a JSON file in the data folder. The usual path is to
 * set values, Save or Flush them, call ResetForTests to forget what is in memory, and read again,
 * which loads the file afresh. Without that reset a read would be answered from memory and prove
 * nothing about the file. Other tests write the file by hand first, to see how odd, broken or
 * oversized content is treated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "engine/util/Preferences.h"
#include "engine/util/TemporaryFolder.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before the reset, so that the next access loads from this test's folder.
        // Loading waits for that first access, which lets a test write the file by hand before it
        // reads a value.
        DataFolder::SetPath(folder_.Path());
        Preferences::ResetForTests();
    }
    void TearDown() override {
        // Drops unsaved changes while the path still points at the temporary folder, so they
        // cannot end up in a file elsewhere.
        Preferences::ResetForTests();
        DataFolder::SetPath({});
        FilesTestHooks::ClearFailure();
    }

    std::filesystem::path StoreFile() const { return folder_.Path() / "preferences.json"; }

    TemporaryFolder folder_{"hoplin-preferences-test"};
};

TEST_F(PreferencesTest, SavedValuesSurviveAFreshLoad) {
    Preferences::SetInt("joystickController", 2);
    Preferences::SetFloat("volume", 0.35f);
    // The quotes need escaping in JSON and the last letter is not ASCII, so both must survive
    // writing and parsing.
    Preferences::SetString("ConfigVersion", "1.4 \"beta\" ü");
    ASSERT_TRUE(Preferences::Save());

    Preferences::ResetForTests();
    EXPECT_EQ(Preferences::GetInt("joystickController", 0), 2);
    // Compared exactly: the written digits must bring back the same float, not a near one.
    EXPECT_EQ(Preferences::GetFloat("volume", 0.0f), 0.35f);
    EXPECT_EQ(Preferences::GetString("ConfigVersion", "default"), "1.4 \"beta\" ü");
}

TEST_F(PreferencesTest, FlushWritesOnlyWhenSomethingChanged) {
    Preferences::Flush();
    EXPECT_FALSE(FileExists(StoreFile()));

    Preferences::SetInt("a", 1);
    Preferences::Flush();
    Preferences::ResetForTests();
    EXPECT_EQ(Preferences::GetInt("a", 0), 1);
}

TEST_F(PreferencesTest, UnsavedChangesAreNotWritten) {
    Preferences::SetInt("a", 1);
    Preferences::ResetForTests();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 1.0f);
    Preferences::SetString("string", "7");

    EXPECT_EQ(Preferences::GetInt("missing", -1), -1);
    // Types are not converted: the float 1.0 is not read as an int, nor is the string "7" parsed
    // as a number.
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetInt("string", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
}

TEST_F(PreferencesTest, WholeFloatsStayFloatsThroughTheFile) {
    // If 2.0 were written as a bare 2, it could load as an int, and GetFloat gives the default for
    // ints.
    Preferences::SetFloat("scale", 2.0f);
    ASSERT_TRUE(Preferences::Save());
    Preferences::ResetForTests();
    EXPECT_EQ(Preferences::GetFloat("scale", 0.0f), 2.0f);
}

TEST_F(PreferencesTest, ReadsHandWrittenValuesAndRefusesOutOfRangeOnes) {
    ASSERT_TRUE(WriteTextFile(StoreFile(),
                              R"({"negative": -3, "positive": 5, "fraction": 2.5, "text": "x",
                                  "tooBigForInt": 5000000000, "tooBigForFloat": 1e300, "flag": true})"));
    EXPECT_EQ(Preferences::GetInt("negative", 0), -3);
    EXPECT_EQ(Preferences::GetInt("positive", 0), 5);
    EXPECT_EQ(Preferences::GetFloat("fraction", 0.0f), 2.5f);
    EXPECT_EQ(Preferences::GetString("text", ""), "x");
    // 5000000000 is above the largest 32-bit int, 2147483647, and 1e300 is far above the largest
    // float, about 3.4e38. Both give the default instead of a wrapped or infinite value.
    EXPECT_EQ(Preferences::GetInt("tooBigForInt", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("tooBigForFloat", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetInt("flag", -1), -1);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // A cut-off object, two valid JSON texts that are not objects, and an empty file. All four
    // count as corrupt, since the top level must be an object.
    for (const std::string corrupt : {"{\"a\": 1", "[1, 2]", "42", ""}) {
        Preferences::ResetForTests();
        ASSERT_TRUE(WriteTextFile(StoreFile(), corrupt));
        const LogCapture log;

        EXPECT_EQ(Preferences::GetInt("a", -1), -1) << corrupt;
        EXPECT_EQ(log.Count(LogType::Warning), 1u) << corrupt;

        std::string aside;
        EXPECT_TRUE(ReadTextFile(folder_.Path() / "preferences.json.corrupt", aside)) << corrupt;
        // The bad text is kept unchanged under the new name, and each round replaces the copy left
        // by the one before.
        EXPECT_EQ(aside, corrupt);

        // The store must be usable again after the move, with a save that creates a new file.
        Preferences::SetInt("a", 2);
        ASSERT_TRUE(Preferences::Save());
        Preferences::ResetForTests();
        EXPECT_EQ(Preferences::GetInt("a", -1), 2) << corrupt;
    }
}

TEST_F(PreferencesTest, DeletionsPersist) {
    Preferences::SetInt("keep", 1);
    Preferences::SetInt("drop", 2);
    Preferences::DeleteKey("drop");
    // Deleting a key that does not exist has no effect and does not disturb the save.
    Preferences::DeleteKey("never-set");
    ASSERT_TRUE(Preferences::Save());
    Preferences::ResetForTests();
    EXPECT_TRUE(Preferences::HasKey("keep"));
    EXPECT_FALSE(Preferences::HasKey("drop"));

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::ResetForTests();
    EXPECT_FALSE(Preferences::HasKey("keep"));
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    const LogCapture log;
    // JSON has no way to write NaN or infinity, so such values are turned away when set, with one
    // warning each.
    Preferences::SetFloat("nan", std::nanf(""));
    Preferences::SetFloat("inf", INFINITY);
    EXPECT_FALSE(Preferences::HasKey("nan"));
    EXPECT_FALSE(Preferences::HasKey("inf"));
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheChangesForTheNextFlush) {
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("a", 2);

    // The hook fires once, so Save fails and the Flush after it can succeed. Flush writes only
    // when changes are pending, so a failed Save must leave them marked; otherwise the file would
    // still hold 1.
    FilesTestHooks::FailNextWriteAfterBytes(3);
    EXPECT_FALSE(Preferences::Save());
    Preferences::Flush();

    Preferences::ResetForTests();
    EXPECT_EQ(Preferences::GetInt("a", 0), 2);
}

TEST_F(PreferencesTest, TooDeepOrTooLargeFilesAreMovedAsideLikeCorruptOnes) {
    // Nesting of 100000 arrays could exhaust the stack of a recursive parser, so the file has to
    // be refused before that happens.
    const std::string tooDeep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Well-formed JSON with a readable "a", so getting the default -1 below shows that it was
    // refused for its size of just over 2 MiB.
    const std::string tooLarge = "{\"a\": 1, \"pad\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}";
    for (const std::string* text : {&tooDeep, &tooLarge}) {
        Preferences::ResetForTests();
        ASSERT_TRUE(WriteTextFile(StoreFile(), *text));
        const LogCapture log;

        EXPECT_EQ(Preferences::GetInt("a", -1), -1);

        EXPECT_EQ(log.Count(LogType::Warning), 1u);
        std::string aside;
        EXPECT_TRUE(ReadTextFile(folder_.Path() / "preferences.json.corrupt", aside));
        EXPECT_EQ(aside, *text);
    }
}

TEST_F(PreferencesTest, UnknownNestedValuesAreKeptWithoutGrowingTheFile) {
    // Builds 100 items, each wrapping a small object in 200 arrays, about 40 KB in all. This depth
    // must be accepted, and indented output would swell it many times over.
    std::string unknown = "[";
    for (int i = 0; i < 100; ++i) {
        unknown += (i > 0 ? "," : "") + std::string(200, '[') + "{\"k\":1}" + std::string(200, ']');
    }
    unknown += "]";
    const std::string text = "{\"volume\": 0.5, \"unknown\": " + unknown + "}";
    ASSERT_TRUE(WriteTextFile(StoreFile(), text));

    for (int run = 0; run < 3; ++run) {
        Preferences::ResetForTests();
        // The first call after the reset is a write, so it must load the file before changing it,
        // or Save would drop the unknown key.
        Preferences::SetInt("runs", run);
        ASSERT_TRUE(Preferences::Save());
    }

    std::string written;
    ASSERT_TRUE(ReadTextFile(StoreFile(), written));
    // The 64 spare bytes leave room for the new "runs" entry and small formatting differences, but
    // not for growth on each of the three saves.
    EXPECT_LE(written.size(), text.size() + 64);
    EXPECT_NE(written.find(unknown), std::string::npos);
    Preferences::ResetForTests();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume", 0.0f), 0.5f);
    EXPECT_EQ(Preferences::GetInt("runs", -1), 2);
}

}  // namespace
}  // namespace engine
