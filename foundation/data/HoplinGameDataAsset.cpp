/*
 * Answers questions about the game's tables: the packs of a room, the key of a row, the top level
 * of an upgrade, and texts in the player's language. Pack lists hand out pointers into the
 * dictionaries, and the ID lookups recognise a row by its address, so the two are meant to be used
 * together. Text lookups take the language from the save controller, and a missing entry yields an
 * empty string or no value instead of an error.
 */
#include "foundation/data/HoplinGameDataAsset.h"

#include "foundation/assets/AssetController.h"
#include "foundation/data/BuffDescription.h"
#include "foundation/save/SaveGameController.h"

namespace {

// Compares addresses and not contents, so a copy of a row gives absent even when all its fields
// are equal. The scan is linear in the size of the table.
template <class Table, class Row, class Key>
Key KeyOfRow(const Table& table, const Row& row, Key absent) {
    // The binding has to be a reference: a copied pair would have an address of its own and never
    // match.
    for (const auto& [key, stored] : table) {
        if (&stored == &row) {
            return key;
        }
    }
    return absent;
}

// The top level is the last key of the kind's inner table, so it depends on the order of the
// levels there. A kind without a table gives Level0.
template <class Table, class Kind>
HoplinGameDataKeys::LevelType MaxLevel(const Table& table, Kind kind) {
    const auto* levels = table.Find(kind);
    return levels != nullptr ? HoplinGameDataAsset::GetLastKeyFromInnerDictionary(*levels)
                             : HoplinGameDataKeys::LevelType::Level0;
}

}  // namespace

// The pointers lead into EnemyPackDictionary, so they are good only while its rows stay in place.
// Rows come in dictionary order, and a room without packs gives an empty list.
std::vector<const EnemyPackData*> HoplinGameDataAsset::GetEnemyPackDataList(RoomType room) const {
    std::vector<const EnemyPackData*> rows;
    for (const auto& [id, pack] : EnemyPackDictionary) {
        if (pack.RoomType == room) {
            rows.push_back(&pack);
        }
    }
    return rows;
}

std::vector<const RewardPackData*> HoplinGameDataAsset::GetRewardPackDataList(RoomType room) const {
    std::vector<const RewardPackData*> rows;
    for (const auto& [id, pack] : RewardPackDictionary) {
        if (pack.AreaType == room) {
            rows.push_back(&pack);
        }
    }
    return rows;
}

// A row that isn't in the dictionary gives ID0, whereas GetEnemyID answers ERROR.
HoplinGameDataAsset::IDType HoplinGameDataAsset::GetRewardPackID(const RewardPackData& row) const {
    return KeyOfRow(RewardPackDictionary, row, IDType::ID0);
}

HoplinGameDataAsset::EnemyPackDataIDType HoplinGameDataAsset::GetEnemyID(const EnemyPackData& row) const {
    return KeyOfRow(EnemyPackDictionary, row, EnemyPackDataIDType::ERROR);
}

HoplinGameDataAsset::LevelType HoplinGameDataAsset::GetPlayerUpgradeMaxLevel(PlayerUpgradeType kind) const {
    return MaxLevel(PlayerUpgradeDictionary, kind);
}

HoplinGameDataAsset::LevelType HoplinGameDataAsset::GetFarmUpgradeMaxLevel(FarmUpgradeType kind) const {
    return MaxLevel(FarmUpgradeDictionary, kind);
}

HoplinGameDataAsset::LevelType HoplinGameDataAsset::GetPrototypeUpgradeMaxLevel(
    PrototypeLabUpgradeType kind) const {
    return MaxLevel(PrototypeLabUpgradeDictionary, kind);
}

// Without a save controller the language is None, and the lookups carry on with that as their key.
HoplinGameDataAsset::LanguageType HoplinGameDataAsset::CurrentLanguage() {
    const SaveGameController* save = SaveGameController::Instance();
    return save != nullptr ? save->SaveGameData().LanguageType : LanguageType::None;
}

std::string HoplinGameDataAsset::GetText(int textID) const {
    return GetText(textID, CurrentLanguage());
}

// Gives an empty string in three cases: the id -1, an id without an entry, and an entry without
// this language. There is no fallback to another language.
std::string HoplinGameDataAsset::GetText(int textID, LanguageType language) const {
    if (textID == -1) {
        return {};
    }
    const LanguageData* entry = LanguageDataDictionary.Find(textID);
    if (entry == nullptr) {
        return {};
    }
    const auto text = entry->LanguageStringData.find(language);
    return text != entry->LanguageStringData.end() ? text->second : std::string();
}

std::optional<std::string> HoplinGameDataAsset::FontFor(LanguageType language) const {
    const std::string* font = LanguageFontDictionary.Find(language);
    return font != nullptr ? std::optional<std::string>(*font) : std::nullopt;
}

// Unlike GetText, this tells a missing text from an empty one: a missing one gives no value, while
// a stored empty string still gives a label.
std::optional<LocalisedLabelText> HoplinGameDataAsset::LabelTextFor(int textID) const {
    const LanguageType language = CurrentLanguage();
    const LanguageData* entry = textID == -1 ? nullptr : LanguageDataDictionary.Find(textID);
    if (entry == nullptr) {
        return std::nullopt;
    }
    const auto text = entry->LanguageStringData.find(language);
    if (text == entry->LanguageStringData.end()) {
        return std::nullopt;
    }
    return LocalisedText::ForTextId(text->second, language, FontFor(language));
}

// Takes the text itself instead of an id, so there is no lookup to fail and a label always comes
// back.
LocalisedLabelText HoplinGameDataAsset::LabelTextFor(std::string_view text,
                                                     bool modifyFontSizeBaseOnLanguage) const {
    const LanguageType language = CurrentLanguage();
    return LocalisedText::ForGivenText(text, language, modifyFontSizeBaseOnLanguage, FontFor(language));
}

// Uses the buff table of the running AssetController; the overload below takes any table, so it
// works without one.
std::string HoplinGameDataAsset::GetBuffDescText(BuffAsset::BuffType buffID, bool forceInOneLine) const {
    const AssetController* assets = AssetController::Instance();
    return assets != nullptr ? GetBuffDescText(assets->BuffAsset, buffID, forceInOneLine) : std::string();
}

std::string HoplinGameDataAsset::GetBuffDescText(const BuffAsset& buffs, BuffAsset::BuffType buffID,
                                                 bool forceInOneLine) const {
    const BuffAsset::BuffData* buff = buffs.GetBuff(buffID);
    if (buff == nullptr) {
        return {};
    }
    // The description is fetched in the current language first and the buff's values are filled in
    // afterwards, so a missing translation passes an empty string on.
    return FillBuffDescription(GetText(buff->DescId), buff->Values, forceInOneLine);
}
