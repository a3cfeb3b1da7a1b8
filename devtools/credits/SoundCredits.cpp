/*
 * Builds the fixed list of credited clips and looks clips up in it by name. The list is made on
 * the first call to All and kept, and Find walks it in order, testing each credited name as a
 * whole word inside the name it is given.
 */
#include "devtools/credits/SoundCredits.h"

#include <cctype>

namespace SoundCredits {

namespace {

constexpr const char* kClipPrefix = "Quorvin_Audio_SoundEffect_";
constexpr const char* kSourceAddress = "https://sounds.quorvin.example/";

std::vector<Credit> MakeCredits() {
    using License = BitbucketAssetData::LicenseType;
    std::vector<Credit> credits;
    // Both ends are included: 1 to 25 gives 25 clips and each 0 to 9 gives 10, 45 in all.
    const auto add = [&](const std::string& kind, int from, int to, License license) {
        for (int i = from; i <= to; ++i) {
            const std::string name = kClipPrefix + kind + std::to_string(i);
            credits.push_back({name, kSourceAddress + name, license});
        }
    };
    add("ButtonClick", 1, 25, License::CreativeCommonsCC0V1UniversalLicense);
    add("MissionComplete", 0, 9, License::CreativeCommonsAttributionV3UnportedLicense);
    add("MissionClaim", 0, 9, License::CreativeCommonsAttributionV3UnportedLicense);
    return credits;
}

bool IsWordCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// `word` at a place in `text` where neither neighbour continues the word.
bool ContainsWholeWord(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsWordCharacter(text[at - 1]);
        const std::size_t end = at + word.size();
        // Keeps "ButtonClick1" from matching inside "ButtonClick12": the next character, '2',
        // continues the word.
        const bool endsWord = end == text.size() || !IsWordCharacter(text[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

}  // namespace

const std::vector<Credit>& All() {
    // Never changed after this, so pointers returned by Find stay valid.
    static const std::vector<Credit> credits = MakeCredits();
    return credits;
}

const Credit* Find(const std::string& clipName) {
    for (const Credit& credit : All()) {
        if (ContainsWholeWord(clipName, credit.clipName))
            return &credit;
    }
    return nullptr;
}

}  // namespace SoundCredits
