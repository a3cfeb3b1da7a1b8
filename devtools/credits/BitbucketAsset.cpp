/*
 * Turns the credits asset and what the open project says about itself into one Markdown text.
 * SetupREADME checks the target, calls BuildCreditsText, which runs Setup to refresh the version,
 * name and store links and then appends the sections in a fixed order, and writes the result. The
 * helpers above the class methods each render one kind of row or entry and leave out those without
 * content. CheckIfCorrect stands apart: writing does not consult it, so an asset that is not ready
 * can still be written.
 */
#include "devtools/credits/BitbucketAsset.h"

#include <array>
#include <cctype>

#include "devtools/credits/SoundCredits.h"
#include "devtools/logging/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "engine/util/Files.h"

namespace {

// Indexed by the number of the LicenseType value, so the order here has to follow the enum: a name
// inserted in the middle shifts every later licence. The size is fixed as well; fewer than 17
// names would leave null pointers at the end.
constexpr std::array<const char*, 17> kLicenseNames = {
    "Quorvin License",
    "Adobe Stock Enterprise License Agreement",
    "Apache License, Version 2.0",
    "Creative Commons Attribution 3.0 Unported License",
    "Creative Commons Attribution 4.0 International Public License",
    "Creative Commons CC0 1.0 Universal",
    "Creative Commons Attribution-NoDerivs 3.0",
    "DL Sounds EULA",
    "Font Awesome Free License",
    "1001 Fonts Free For Commercial Use License",
    "Game Developer Studio Standard License",
    "GameDev Market Pro License",
    "K-Type Commercial License",
    "SF Pro Font License",
    "SIL Open Font License",
    "Shutterstock License Agreement",
    "Asset Store Terms of Service and EULA",
};

constexpr const char* kTableHead = "| Asset Name | URL | License |\n| ---------- | --- | ------- |\n";
constexpr std::size_t kLogEntriesNeeded = 6;

bool IsNotAvailable(const std::string& text) {
    return text.empty() || text == "NA" || text == "N/A";
}

// Only letters and digits count: a line of blanks, dashes or other marks says nothing.
std::string Cleaned(const std::string& line) {
    // Used only to test whether a line says anything; the line printed is made from the original.
    // "- 3 -" gives "3" and "---" gives nothing. Bytes from 0x80 up are kept so that UTF-8 text
    // counts as content, and the cast is needed because isalnum is undefined for negative values.
    std::string cleaned;
    for (const char c : line) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80)
            cleaned += c;
    }
    return cleaned;
}

std::string WithoutHyphens(const std::string& line) {
    std::string kept;
    for (const char c : line) {
        if (c != '-')
            kept += c;
    }
    return kept;
}

// Each word with a capital first letter and the rest small; a word all in capitals stays so.
std::string TitleCase(const std::string& text) {
    std::string result = text;
    std::size_t start = 0;
    while (start < result.size()) {
        while (start < result.size() && result[start] == ' ')
            ++start;
        std::size_t end = start;
        // Decides whether the word is touched: "my DOG gAME" becomes "My DOG Game", as DOG has no
        // small letter. Letters are replaced in place, so the indices stay valid.
        bool hasLower = false;
        while (end < result.size() && result[end] != ' ') {
            hasLower = hasLower || std::islower(static_cast<unsigned char>(result[end])) != 0;
            ++end;
        }
        if (hasLower && start < end) {
            result[start] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[start])));
            for (std::size_t i = start + 1; i < end; ++i)
                result[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[i])));
        }
        start = end;
    }
    return result;
}

std::string CreditRows(const std::vector<BitbucketAssetData>& rows) {
    std::string text;
    for (const BitbucketAssetData& row : rows) {
        // A row is dropped only when both name and address are empty; with one of them present it
        // is still listed.
        if (row.Name.empty() && row.URL.empty())
            continue;
        text += "| " + row.Name + " | " + row.URL + " | " +
                BitbucketAsset::LicenseEnumToLicenseName(row.License, row.LicenseName) + " | \n";
    }
    return text;
}

std::string BuiltInSoundCredits(const std::vector<std::string>& clips) {
    std::string text;
    for (const std::string& clip : clips) {
        // A clip without a known credit adds no row. No licence name is passed along, so a credit
        // marked Other would show an empty licence cell.
        if (const SoundCredits::Credit* credit = SoundCredits::Find(clip)) {
            text += "| " + credit->clipName + " | " + credit->sourceAddress + " | " +
                    BitbucketAsset::LicenseEnumToLicenseName(credit->license, {}) + " | \n";
        }
    }
    return text;
}

std::string LogEntries(const std::vector<BitbucketDevelopmentLogData>& entries) {
    std::string text;
    for (const BitbucketDevelopmentLogData& entry : entries) {
        // The first line decides for the whole entry: if it has no letter or digit, the date and
        // all later lines are left out too. The empty test comes first because front() needs an
        // element.
        if (entry.LogList.empty() || Cleaned(entry.LogList.front()).empty())
            continue;
        text += std::string(engine::EnumName(entry.Month)) + " " + std::to_string(entry.Day) + ", " +
                BitbucketAsset::YearEnumToYearText(entry.Year) + "\n\n";
        for (const std::string& line : entry.LogList) {
            if (!Cleaned(line).empty())
                text += "- " + WithoutHyphens(line) + "\n";
        }
        text += "\n";
    }
    return text;
}

}  // namespace

void BitbucketAsset::Setup(const Project& project) {
    FenwixVersion = std::string(kTemplateVersion);
    GameName = GameNameOf(project.folder);
    // Without store settings both links keep the values the asset already had. With them, an
    // appleID of 0, the default, gives "N/A" for iOS.
    if (project.store) {
        AndroidURL = project.store->androidURL;
        IOSURL = project.store->appleID > 0 ? project.store->iOSURL : "N/A";
    }
}

std::string BitbucketAsset::GameNameOf(const std::filesystem::path& projectFolder) {
    std::string name = projectFolder.lexically_normal().filename().string();
    // A path ending in a separator has an empty filename, so the name is taken from its parent:
    // "games/sky-hopper/" gives "sky-hopper" and in the end "Sky Hopper". The hyphens must become
    // blanks before TitleCase, which splits words at blanks only.
    if (name.empty())
        name = projectFolder.lexically_normal().parent_path().filename().string();
    for (char& c : name) {
        if (c == '-')
            c = ' ';
    }
    return TitleCase(name);
}

std::filesystem::path BitbucketAsset::DefaultTarget(const std::filesystem::path& projectFolder) {
    return projectFolder / "CREDITS.md";
}

std::string BitbucketAsset::BuildCreditsText(const Project& project) {
    Setup(project);
    // Setup has just stored the bare version; it is replaced by the form with "v", such as
    // "v1.3.1", which the heading and its link share. The member keeps that form after the call.
    // The version is appended directly to wikiAddress, so the address must bring its own closing
    // separator.
    FenwixVersion = "v" + std::string(kTemplateVersion);
    std::string text = "# [Fenwix " + FenwixVersion + "](" + project.wikiAddress + FenwixVersion + ")\n\n";
    text += "# " + GameName + "\n";
    text += "Developer: " + DeveloperFullName + "\n\n";
    text += "Android: " + AndroidURL + "\n\n";
    text += "iOS: " + IOSURL + "\n\n";
    text += std::string("### Font Assets\n") + kTableHead + CreditRows(FontAssetList);
    text +=
        std::string("\n### Background Music Assets\n") + kTableHead + CreditRows(BackgroundMusicAssetList);
    // Both sources fill one table, the asset's own rows first, so the built-in rows must follow
    // without a blank line or a second head.
    text += std::string("\n### Sound Effects Assets\n") + kTableHead + CreditRows(SoundEffectsAssetList) +
            BuiltInSoundCredits(project.soundClips);
    text += std::string("\n### Art And General Assets\n") + kTableHead + CreditRows(ArtAndGeneralAssetList);
    text += "\n### Development Log\n\n" + LogEntries(DevelopmentLogList);
    return text;
}

bool BitbucketAsset::SetupREADME(const Project& project, const std::filesystem::path& target) {
    // Compares the file name alone, so a README.md in any folder is refused. This happens before
    // the text is built, so a refused call leaves the asset's fields unchanged, while a failed
    // write leaves them refreshed by Setup.
    if (target.filename() == "README.md") {
        Debug::LogError("Credits: '" + target.string() +
                        "' is the project's README; the credits go to a file of their own (default " +
                        DefaultTarget(project.folder).string() + ")");
        return false;
    }
    const std::string text = BuildCreditsText(project);
    if (!engine::WriteTextFileAtomic(target, text)) {
        Debug::LogError("Credits: '" + target.string() + "' could not be written");
        return false;
    }
    return true;
}

bool BitbucketAsset::CheckIfCorrect() const {
    if (DeveloperFullName == kPlaceholderDeveloperName)
        return false;
    // The emptiness test is needed because CheckListData accepts an empty list. Background music
    // is not looked at, and art only has to be present: its rows are not checked.
    if (FontAssetList.empty() || !CheckListData(FontAssetList))
        return false;
    if (SoundEffectsAssetList.empty() || !CheckListData(SoundEffectsAssetList))
        return false;
    if (ArtAndGeneralAssetList.empty())
        return false;
    return DevelopmentLogList.size() >= kLogEntriesNeeded;
}

bool BitbucketAsset::CheckListData(const std::vector<BitbucketAssetData>& rows) {
    for (const BitbucketAssetData& row : rows) {
        if (IsNotAvailable(row.URL) || row.URL.find("https://") == std::string::npos ||
            IsNotAvailable(row.Name))
            return false;
    }
    return true;
}

std::string BitbucketAsset::LicenseEnumToLicenseName(LicenseType license, const std::string& licenseName) {
    const int index = static_cast<int>(license);
    // Other is answered before the table is consulted, so its number never selects a name.
    // Otherwise 0 gives the first name and 16 the last; a number outside the table gives an empty
    // text.
    if (license == LicenseType::Other)
        return licenseName;
    if (index >= 0 && index < static_cast<int>(kLicenseNames.size()))
        return kLicenseNames[static_cast<std::size_t>(index)];
    return {};
}

std::string BitbucketAsset::YearEnumToYearText(YearType year) {
    // The enum's number is itself the text: a value of 2024 prints "2024". Each year therefore
    // needs its number set to the year.
    return std::to_string(static_cast<int>(year));
}
