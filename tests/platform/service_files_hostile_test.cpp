// The services' own files as a hostile or damaged data folder may hold them: nested without
// end, far too large, or full of content the services do not know.
#include <gtest/gtest.h>

#include <string>

#include "ServicesFixture.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "platform/JsonFile.h"
#include "platform/ServicePaths.h"
#include "platform/ServiceSettings.h"

namespace platform::test {
namespace {

using ServiceFiles = ServicesFixture;

// Gives balanced brackets: a depth of 3 gives [[[]]]. The text is valid JSON, so a reader that
// turns it down does so for its depth and not for its syntax.
std::string DeepArrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST_F(ServiceFiles, UnreadableFilesAreMovedAsideAndReadAsAbsent) {
    // Deep enough that a reader calling itself once per level could run out of stack, which would
    // end the program and not just the read.
    const std::string tooDeep = "{\"values\": " + DeepArrays(87000) + "}";
    // The padding alone has the size of the limit, so the text around it takes the file over.
    const std::string tooLarge = "{\"values\": {\"pad\": \"" + std::string(kMaxJsonFileBytes, 'x') + "\"}}";
    for (const std::string* text : {&tooDeep, &tooLarge}) {
        const std::filesystem::path file = ServicePaths::Folder() / "state.json";
        ASSERT_TRUE(engine::WriteTextFile(file, *text));
        // A new capture for each file, so the warning about the first one cannot pass for a
        // warning about the second.
        const engine::LogCapture log;

        EXPECT_FALSE(ReadJsonObjectFile(file));

        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "moved aside"));
        std::string aside;
        ASSERT_TRUE(engine::ReadTextFile(ServicePaths::Folder() / "state.json.corrupt", aside));
        // Both passes move to the same name, so the copy from the first pass is replaced.
        // Comparing sizes shows that the whole text was kept and that it is the one from this
        // pass.
        EXPECT_EQ(aside.size(), text->size());
    }
}

TEST_F(ServiceFiles, ADeeplyNestedCacheOrSettingsFileGivesTheDefaults) {
    // A readable value stands before the nested part on purpose. The file is rejected as a whole,
    // so the version 9 must not come through.
    ASSERT_TRUE(
        engine::WriteTextFile(ServicePaths::RemoteCache(),
                              "{\"values\": {\"ConfigVersion\": \"9\", \"x\": " + DeepArrays(87000) + "}}"));
    // Built the same way: the services member is fine by itself, but the settings fall back to
    // "local" because the rest cannot be read.
    ASSERT_TRUE(engine::WriteTextFile(ServicePaths::Settings(),
                                      "{\"services\": \"offline\", \"x\": " + DeepArrays(87000) + "}"));

    RestartServices();

    EXPECT_EQ(services().remoteConfig().Origin(), ConfigOrigin::Default);
    EXPECT_EQ(services().remoteConfig().GetString("ConfigVersion", "default"), "default");
    EXPECT_EQ(ServiceSettings::LoadFromDataFolder().services, "local");
}

// Each sign-in rewrites the account file; unknown members must come back as they were, not
// re-indented level by level into something ever larger.
TEST_F(ServiceFiles, UnknownAccountContentSurvivesRewritesWithoutGrowing) {
    // Builds 200 lists, each 200 levels deep and 400 characters long: with commas and outer
    // brackets about 80,000 characters. Indented level by level, they would grow many times over.
    std::string unknown = "[";
    for (int i = 0; i < 200; ++i) {
        unknown += (i > 0 ? "," : "") + DeepArrays(200);
    }
    unknown += "]";
    const std::string text = "{\"unknown\": " + unknown + "}";
    ASSERT_TRUE(engine::WriteTextFile(ServicePaths::Account(), text));

    // Three rounds, because growth that builds on the previous rewrite shows only when the file is
    // read back and written again.
    for (int run = 0; run < 3; ++run) {
        RestartServices();
        SignIn();
    }

    std::string written;
    ASSERT_TRUE(engine::ReadTextFile(ServicePaths::Account(), written));
    // 128 bytes leave room for the services' own members, such as the player id, but not for new
    // white space inside the unknown part.
    EXPECT_LE(written.size(), text.size() + 128);
    // Searches for the exact text that went in, so a changed space or order inside the unknown
    // member would fail as well.
    EXPECT_NE(written.find(unknown), std::string::npos);
    EXPECT_NE(written.find("\"playerId\": \"" + services().auth().PlayerId() + "\""), std::string::npos);
}

}  // namespace
}  // namespace platform::test
