/*
 * Tests how the data and content folders are chosen from an explicit path, environment variables
 * and defaults. The chosen paths and the environment both belong to the whole process, so each
 * test must put back what it changes: the fixture clears the explicit paths and ScopedEnvironment
 * restores variables. Expected paths are built under a temporary root, which keeps the folders
 * that get created out of the user's real home.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/util/DataFolder.h"
#include "engine/util/TemporaryFolder.h"

namespace engine {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the callers here
    // pass string literals.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The old value is copied into a string before Apply runs, because the buffer getenv
            // returns may change or go away once setenv or unsetenv is called.
            old_ = old;
        }
        Apply(value);
    }
    // If the variable did not exist before, old_ is still empty and Apply unsets it rather than
    // leaving it as an empty string.
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const {
        // An optional holding "" sets the variable to an empty value, while nullopt removes it.
        // The "empty variables are unset" case depends on this difference.
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    // Runs before root_ is destroyed, so neither folder still points into the temporary root when
    // a later test starts.
    void TearDown() override {
        DataFolder::SetPath({});
        ContentFolder::SetPath({});
    }

    std::string Under(const char* name) const { return (root_.Path() / name).string(); }

    TemporaryFolder root_{"hoplin-data-folder-test"};
};

TEST_F(DataFolderTest, ChoosesTheFirstSourceThatIsSet) {
    struct Case {
        const char* description;
        std::optional<std::string> explicitPath, hoplinDataDir, xdgDataHome, home;
        std::string expected;
    };
    const Case cases[] = {
        {"flag beats everything", Under("flag"), Under("env"), Under("xdg"), Under("home"), Under("flag")},
        {"variable beats XDG", std::nullopt, Under("env"), Under("xdg"), Under("home"), Under("env")},
        {"XDG data home", std::nullopt, std::nullopt, Under("xdg"), Under("home"), Under("xdg") + "/hoplin"},
        {"empty variables are unset", std::nullopt, "", "", Under("home"),
         Under("home") + "/.local/share/hoplin"},
        {"relative XDG is ignored", std::nullopt, std::nullopt, "relative/xdg", Under("home"),
         Under("home") + "/.local/share/hoplin"},
    };
    for (const Case& c : cases) {
        // The three guards live for one round of the loop and are undone in reverse order at its
        // end, so no case sees the variables of the one before.
        const ScopedEnvironment dataDir("HOPLIN_DATA_DIR", c.hoplinDataDir);
        const ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        const ScopedEnvironment home("HOME", c.home);
        // A case without an explicit path passes "", which clears the path set by an earlier case
        // and lets the variables decide.
        DataFolder::SetPath(c.explicitPath.value_or(""));

        EXPECT_EQ(DataFolder::Path(), std::filesystem::path(c.expected)) << c.description;
        // Nothing in the test creates this folder, so asking for the path must have done so,
        // parents included.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.description;
    }
}

TEST_F(DataFolderTest, PathIsAbsoluteWithoutATrailingSeparator) {
    DataFolder::SetPath(Under("save") + "/");
    EXPECT_EQ(DataFolder::PathString(), Under("save"));
    EXPECT_EQ(DataFolder::PathString() + "/GameData.dat", Under("save") + "/GameData.dat");

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(root_.Path());
    DataFolder::SetPath("relative");
    // The path is resolved while the working directory is still the root, and stored, so that the
    // old directory is back before the comparison.
    const std::filesystem::path resolved = DataFolder::Path();
    std::filesystem::current_path(previous);
    EXPECT_EQ(resolved, std::filesystem::path(Under("relative")));
}

TEST_F(DataFolderTest, ContentFolderPrefersOverrideThenVariableThenBuildSetting) {
    {
        const ScopedEnvironment variable("HOPLIN_CONTENT_DIR", Under("from-env"));
        EXPECT_EQ(ContentFolder::Path(), std::filesystem::path(Under("from-env")));
        ContentFolder::SetPath(Under("override"));
        EXPECT_EQ(ContentFolder::Path(), std::filesystem::path(Under("override")));
        // Without this the override would still win below, and the build setting would never be
        // reached.
        ContentFolder::SetPath({});
    }
    const ScopedEnvironment unset("HOPLIN_CONTENT_DIR", std::nullopt);
    // Here the name is a macro that the build must define as a path, not the environment variable
    // of the same name.
    EXPECT_EQ(ContentFolder::Path(), std::filesystem::path(HOPLIN_CONTENT_DIR));
}

}  // namespace
}  // namespace engine
