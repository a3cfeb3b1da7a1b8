#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/credits/BitbucketAssetData.h"
#include "devtools/credits/BitbucketDevelopmentLogData.h"

// The project's credits: the template version, the game's name, its developer and store links,
// the fonts, music, sound effects and art it uses with their licences, and a dated development
// log. A developer fills it in as a JSON file; tools/credits writes it out as a Markdown file.
class BitbucketAsset {
public:
    using LicenseType = BitbucketAssetData::LicenseType;
    using YearType = BitbucketDevelopmentLogData::YearType;

    // The developer name the template ships with; a credits file under it is not ready.
    static constexpr std::string_view kPlaceholderDeveloperName = "Your Name";
    static constexpr std::string_view kDefaultWikiAddress = "https://wiki.quorvin.example/fenwix/";
    static constexpr std::string_view kTemplateVersion = "1.3.1";

    std::string DeveloperFullName;
    std::vector<BitbucketAssetData> FontAssetList;
    std::vector<BitbucketAssetData> BackgroundMusicAssetList;
    std::vector<BitbucketAssetData> SoundEffectsAssetList;
    std::vector<BitbucketAssetData> ArtAndGeneralAssetList;
    std::vector<BitbucketDevelopmentLogData> DevelopmentLogList;
    std::string FenwixVersion;
    std::string GameName;
    std::string AndroidURL;
    std::string IOSURL;

    template <class V>
    void Fields(V& v) {
        v("DeveloperFullName", DeveloperFullName);
        v("FontAssetList", FontAssetList);
        v("BackgroundMusicAssetList", BackgroundMusicAssetList);
        v("SoundEffectsAssetList", SoundEffectsAssetList);
        v("ArtAndGeneralAssetList", ArtAndGeneralAssetList);
        v("DevelopmentLogList", DevelopmentLogList);
        v("FenwixVersion", FenwixVersion);
        v("GameName", GameName);
        v("AndroidURL", AndroidURL);
        v("IOSURL", IOSURL);
    }

    // What the open project says about itself.
    struct Project {
        std::filesystem::path folder;
        // The game controller's store settings, when the game scene has one.
        struct StoreLinks {
            std::string androidURL;
            std::string iOSURL;
            long long appleID = 0;
        };
        std::optional<StoreLinks> store;
        // The first clip of each sound effect of the asset registry's table, in table order.
        std::vector<std::string> soundClips;
        std::string wikiAddress = std::string(kDefaultWikiAddress);
    };

    // The version, the game's name (the project folder's name in title case, "-" read as a
    // blank) and the store links.
    void Setup(const Project& project);
    // The whole credits text, after Setup.
    std::string BuildCreditsText(const Project& project);
    // Writes the credits text to `target`. The project's README is never the target: a path
    // naming a README.md is refused, as is one that cannot be written. False (logged) then.
    bool SetupREADME(const Project& project, const std::filesystem::path& target);

    // Ready for publishing: a real developer name, credited fonts and sound effects with sound
    // rows, some art, and more than five log entries.
    bool CheckIfCorrect() const;
    static bool CheckListData(const std::vector<BitbucketAssetData>& rows);
    static std::string LicenseEnumToLicenseName(LicenseType license, const std::string& licenseName);
    static std::string YearEnumToYearText(YearType year);
    static std::string GameNameOf(const std::filesystem::path& projectFolder);
    // The project's own credits file: beside its README.
    static std::filesystem::path DefaultTarget(const std::filesystem::path& projectFolder);
};
