// The credits generator from a small asset: the headings, the credit rows and their licences,
// the development log, the built-in sound credits, the publishing check and where it writes.
#include <gtest/gtest.h>

#include <string>

#include "devtools/credits/BitbucketAsset.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "engine/util/TemporaryFolder.h"

namespace {

// The License numbers are LicenseType values: the tests expect 14 to print as the SIL Open Font
// License, 5 as Creative Commons CC0 1.0 Universal, and 17 to print the row's own LicenseName. The
// blank font row, the empty music list and the last two log entries are there for the edge cases.
constexpr const char* kFixture = R"({
  "DeveloperFullName": "Ada Maker",
  "FontAssetList": [
    {"Name": "Plain Sans", "URL": "https://fonts.example/plain", "License": 14},
    {"Name": "House Font", "URL": "https://fonts.example/house", "License": 17, "LicenseName": "Custom"},
    {"Name": "", "URL": ""}
  ],
  "BackgroundMusicAssetList": [],
  "SoundEffectsAssetList": [{"Name": "Blip", "URL": "https://sounds.example/blip", "License": 5}],
  "ArtAndGeneralAssetList": [{"Name": "Tiles", "URL": "https://art.example/tiles", "License": 2}],
  "DevelopmentLogList": [
    {"Month": 3, "Day": 14, "Year": 2021, "LogList": ["Added the first-room tutorial", "Fixed a cross-room-gate bug", "  -  "]},
    {"Month": 4, "Day": 2, "Year": 2021, "LogList": [" - "]},
    {"Month": 5, "Day": 9, "Year": 2022, "LogList": []}
  ]
})";

// Uses EXPECT because the ASSERT macros need a function that returns void; a parse failure is
// reported, and the test goes on with whatever was read.
BitbucketAsset FixtureAsset() {
    BitbucketAsset asset;
    EXPECT_TRUE(engine::FromJsonText(kFixture, asset));
    return asset;
}

BitbucketAsset::Project FixtureProject() {
    BitbucketAsset::Project project;
    // Only the last part of the folder gives the title: my-cool-game is expected as the heading
    // "My Cool Game".
    project.folder = "/home/dev/my-cool-game";
    // Both addresses are filled in, yet with the zero after them the expected header prints the
    // Android one and N/A for iOS.
    project.store =
        BitbucketAsset::Project::StoreLinks{"https://play.example/app", "https://apps.example/app", 0};
    // One clip without the maker's prefix, one that must be credited, and two with the prefix that
    // must not be.
    project.soundClips = {"click", "Quorvin_Audio_SoundEffect_ButtonClick3",
                          "Quorvin_Audio_SoundEffect_MissionClaim12",
                          "Quorvin_Audio_SoundEffect_ButtonClick3Loud"};
    // The address ends with a slash, and the version is joined straight to it in the expected
    // heading link.
    project.wikiAddress = "https://wiki.example/";
    return project;
}

TEST(CreditsGenerator, WritesTheHeadingsRowsAndLogFromTheAsset) {
    BitbucketAsset asset = FixtureAsset();
    const std::string text = asset.BuildCreditsText(FixtureProject());
    // Searching backwards from position 0 can match only at 0, so this checks that the text begins
    // with the header.
    EXPECT_EQ(text.rfind("# [Fenwix v1.3.1](https://wiki.example/v1.3.1)\n\n# My Cool Game\n"
                         "Developer: Ada Maker\n\nAndroid: https://play.example/app\n\niOS: N/A\n\n",
                         0),
              0u)
        << text;
    // The blank third font row leaves no line between House Font and the next heading, and the
    // empty music list still gets its heading. The space after the last bar of each row is part of
    // the expected text.
    EXPECT_NE(
        text.find("### Font Assets\n| Asset Name | URL | License |\n| ---------- | --- | ------- |\n"
                  "| Plain Sans | https://fonts.example/plain | SIL Open Font License | \n"
                  "| House Font | https://fonts.example/house | Custom | \n\n### Background Music Assets\n"),
        std::string::npos)
        << text;
    // The log: a line's own hyphens go, a line of marks only is left out, and so is an entry
    // whose first line says nothing or that has no lines.
    EXPECT_NE(text.find("### Development Log\n\nMarch 14, 2021\n\n- Added the firstroom tutorial\n"
                        "- Fixed a crossroomgate bug\n\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("April"), std::string::npos);
    EXPECT_EQ(text.find("May 9"), std::string::npos);
}

TEST(CreditsGenerator, CreditsOnlyTheMakersClipsNamedAsWholeWords) {
    BitbucketAsset asset = FixtureAsset();
    const std::string text = asset.BuildCreditsText(FixtureProject());
    // Cut at the heading so that a match elsewhere in the credits cannot count. Without the
    // heading substr throws, which fails the test too.
    const std::string sounds = text.substr(text.find("### Sound Effects Assets"));
    // The maker's clip comes directly after the asset's own rows. Its row is matched only as far
    // as the name, so its address and licence may change without touching this test.
    EXPECT_NE(sounds.find("| Blip | https://sounds.example/blip | Creative Commons CC0 1.0 Universal | \n"
                          "| Quorvin_Audio_SoundEffect_ButtonClick3 | "),
              std::string::npos)
        << sounds;
    // Searching for the stem alone rules out a credit for this clip under any number.
    EXPECT_EQ(sounds.find("MissionClaim"), std::string::npos);
    // This name begins with a credited one, so a generator that compared only beginnings would
    // list it.
    EXPECT_EQ(sounds.find("ButtonClick3Loud"), std::string::npos);
}

TEST(CreditsGenerator, APublishableAssetNeedsMoreThanFiveLogEntriesAndCompleteRows) {
    BitbucketAsset asset = FixtureAsset();
    // The empty row is skipped when writing, but a publishable list has none.
    EXPECT_FALSE(BitbucketAsset::CheckListData(asset.FontAssetList));
    // With the blank row gone, the number of log entries is all that makes the next check fail.
    asset.FontAssetList.pop_back();
    // The fixture has three entries, so resize fills up with blank ones: five are too few and six
    // are enough, even though the added ones say nothing.
    asset.DevelopmentLogList.resize(5);
    EXPECT_FALSE(asset.CheckIfCorrect());
    asset.DevelopmentLogList.resize(6);
    EXPECT_TRUE(asset.CheckIfCorrect());
    // Everything else still passes here, so the placeholder name alone turns the result.
    asset.DeveloperFullName = std::string(BitbucketAsset::kPlaceholderDeveloperName);
    EXPECT_FALSE(asset.CheckIfCorrect());
    // Each rejected row has a single defect, first an http address and then N/A as the name; the
    // last row has neither and passes.
    EXPECT_FALSE(BitbucketAsset::CheckListData({{"Font", "http://fonts.example", {}, {}}}));
    EXPECT_FALSE(BitbucketAsset::CheckListData({{"N/A", "https://fonts.example", {}, {}}}));
    EXPECT_TRUE(BitbucketAsset::CheckListData({{"Font", "https://fonts.example", {}, {}}}));
}

TEST(CreditsGenerator, WritesTheFileItIsGivenButNeverTheReadme) {
    engine::TemporaryFolder folder("credits");
    BitbucketAsset asset = FixtureAsset();
    BitbucketAsset::Project project = FixtureProject();
    project.folder = folder.Path();
    const auto readme = folder.Path() / "README.md";
    ASSERT_TRUE(engine::WriteTextFile(readme, "the project's own README\n"));
    {
        engine::LogCapture log;
        EXPECT_FALSE(asset.SetupREADME(project, readme));
    }
    // The file is read back because a false result alone would not show that it was left
    // untouched.
    std::string kept;
    ASSERT_TRUE(engine::ReadTextFile(readme, kept));
    EXPECT_EQ(kept, "the project's own README\n");
    const auto target = BitbucketAsset::DefaultTarget(folder.Path());
    EXPECT_EQ(target.filename(), "CREDITS.md");
    // The same asset and project that were refused above are accepted once the target has another
    // name.
    ASSERT_TRUE(asset.SetupREADME(project, target));
    std::string written;
    ASSERT_TRUE(engine::ReadTextFile(target, written));
    EXPECT_NE(written.find("### Art And General Assets"), std::string::npos);
}

TEST(CreditsGenerator, LicenceAndYearTexts) {
    using License = BitbucketAsset::LicenseType;
    // The custom name counts only for Other: a known licence ignores it, and a value without a
    // licence, such as 40, gives an empty text and not the custom name.
    EXPECT_EQ(BitbucketAsset::LicenseEnumToLicenseName(License::Other, "Mine"), "Mine");
    EXPECT_EQ(BitbucketAsset::LicenseEnumToLicenseName(License::AssetStoreTermsOfServiceAndEULA, "Mine"),
              "Asset Store Terms of Service and EULA");
    EXPECT_EQ(BitbucketAsset::LicenseEnumToLicenseName(static_cast<License>(40), "Mine"), "");
    EXPECT_EQ(BitbucketAsset::YearEnumToYearText(BitbucketAsset::YearType::Year_2019), "2019");
    // The last path part is split at the hyphen and each word gets a capital first letter;
    // capitals already there stay, so SPACE is not turned into Space.
    EXPECT_EQ(BitbucketAsset::GameNameOf("/work/SPACE-rocks"), "SPACE Rocks");
}

}  // namespace
