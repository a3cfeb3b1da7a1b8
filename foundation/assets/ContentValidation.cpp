/*
 * Searches the loaded assets for gaps, such as absent levels, texts, rows and sprites, and
 * describes them in words without changing anything. Each check appends to one shared list and
 * returns, so a gap in one table does not keep the next from being looked at. Most checks walk the
 * names of an enumeration and look each up in the table, which also finds kinds the table does not
 * mention. Checks registered through AddCheck run after the fixed ones, and LogMissingContent
 * prints the outcome.
 */
#include "foundation/assets/ContentValidation.h"

#include <set>

#include "devtools/logging/Debug.h"
#include "foundation/assets/AssetController.h"

namespace ContentValidation {
namespace {

using Language = UIOptionsTypes::LanguageType;
using Messages = std::vector<std::string>;

template <class E>
std::string NameOf(E value) {
    return std::string(engine::EnumName(value));
}

// Levels must run from Level0 up without a gap, so every level up to the highest has a price.
template <class Levels>
void CheckLevelsFromZero(const std::string& table, const Levels* levels, Messages& missing) {
    if (levels == nullptr || levels->empty()) {
        missing.push_back(table + " has no levels");
        return;
    }
    // Counts along with the rows, which therefore have to come in ascending order. Levels 0, 1, 3
    // meet 3 where 2 is expected, so Level2 is reported. Only the first gap is named, since every
    // later row would be off as well.
    int expected = 0;
    for (const auto& [level, row] : *levels) {
        if (static_cast<int>(level) != expected) {
            missing.push_back(table + " lacks Level" + std::to_string(expected));
            return;
        }
        ++expected;
    }
}

template <class Kind, class Table>
void CheckUpgradeTable(const std::string& family, const Table& table, Messages& missing) {
    // Walks the kinds and not the table, so a kind without any rows arrives as a null pointer and
    // is reported as having no levels.
    for (const auto& entry : engine::EnumEntries<Kind>()) {
        CheckLevelsFromZero(family + " " + std::string(entry.name), table.Find(entry.value), missing);
    }
}

void CheckPlayerStats(const HoplinGameDataAsset& data, Messages& missing) {
    if (data.PlayerStatDictionary.size() < 2) {
        missing.push_back("player stats need a row for every reachable level");
        return;
    }
    // Starts at the first row's own level, so unlike the upgrade tables the stats need not begin
    // at 0.
    int expected = static_cast<int>(data.PlayerStatDictionary.begin()->first);
    for (const auto& [level, stats] : data.PlayerStatDictionary) {
        // The increment happens inside the comparison, so the message subtracts one again. With
        // levels 1, 2, 4 the row 4 meets an expected 3, the counter moves to 4, and Level3 is
        // reported.
        if (static_cast<int>(level) != expected++) {
            missing.push_back("player stats lack Level" + std::to_string(expected - 1));
            return;
        }
    }
}

// Every id a table or the code shows, with English text at least.
std::set<int> ShownTextIds(const AssetController& assets) {
    // Both calls return the same static vector, so the two iterators belong together. The set
    // keeps an id once even when several rows share it, which makes its size the total quoted for
    // each language.
    std::set<int> ids(TextIdsUsedByCode().begin(), TextIdsUsedByCode().end());
    for (const auto& [type, buff] : assets.BuffAsset.BuffDictionary) {
        ids.insert(buff.NameId);
        ids.insert(buff.DescId);
    }
    for (const auto& [id, pack] : assets.HoplinGameDataAsset.EnemyPackDictionary) {
        ids.insert(pack.EnemyNameTextID);
    }
    const auto addItem = [&ids](const UpgradeItemData& item) {
        ids.insert(item.TitleStringID);
        ids.insert(item.DescStringID);
        ids.insert(item.MaxDescStringID);
    };
    for (const auto& [kind, item] : assets.UpgradeItemAsset.PlayerUpgradeItemDictionary) {
        addItem(item);
    }
    for (const auto& [kind, item] : assets.UpgradeItemAsset.FarmUpgradeItemDictionary) {
        addItem(item);
    }
    for (const auto& [kind, item] : assets.UpgradeItemAsset.PrototypeLabUpgradeItemDictionary) {
        addItem(item);
    }
    for (const auto& [item, row] : assets.GameDropItemsAsset.DropItemDictionary) {
        ids.insert(row.DropItemNameID);
        ids.insert(row.DropItemDescriptionID);
    }
    // Dropped once at the end, so none of the inserts above has to test for them; 0 and -1 are
    // never reported as lacking a text.
    ids.erase(-1);
    ids.erase(0);
    return ids;
}

void CheckTexts(const AssetController& assets, Messages& missing) {
    const LanguageTable& texts = assets.HoplinGameDataAsset.LanguageDataDictionary;
    const std::set<int> ids = ShownTextIds(assets);
    for (const int id : ids) {
        const LanguageData* entry = texts.Find(id);
        // An id without an entry and an entry without English lead to the same message, one for
        // each id.
        if (entry == nullptr || !entry->LanguageStringData.contains(Language::EN)) {
            missing.push_back("text " + std::to_string(id) + " has no English text");
        }
    }
    for (const auto& language : engine::EnumEntries<Language>()) {
        // English has been reported id by id above, and None needs no texts. The other languages
        // get a single line with a count, which keeps an unfinished translation from flooding the
        // log.
        if (language.value == Language::None || language.value == Language::EN) {
            continue;
        }
        int lacking = 0;
        for (const int id : ids) {
            const LanguageData* entry = texts.Find(id);
            // The whole || expression is the condition of the ?:, so an id adds 1 whether its
            // entry or just this language is absent.
            lacking += entry == nullptr || !entry->LanguageStringData.contains(language.value) ? 1 : 0;
        }
        if (lacking > 0) {
            missing.push_back(std::string(language.name) + " lacks " + std::to_string(lacking) + " of " +
                              std::to_string(ids.size()) + " texts");
        }
    }
}

// For tables where only certain kinds need a row: the caller lists them, and a kind outside the
// list may be absent without a message.
template <class E, class Table>
void CheckRows(const std::string& what, const Table& table, std::initializer_list<E> kinds,
               Messages& missing) {
    for (const E kind : kinds) {
        if (!table.contains(kind)) {
            missing.push_back(what + " has no row for " + NameOf(kind));
        }
    }
}

// For tables that need a row for each named kind except the one given as skip.
template <class E, class Table>
void CheckEveryKind(const std::string& what, const Table& table, Messages& missing, E skip) {
    for (const auto& entry : engine::EnumEntries<E>()) {
        if (entry.value != skip && !table.contains(entry.value)) {
            missing.push_back(what + " has no row for " + std::string(entry.name));
        }
    }
}

void CheckSprites(const SpriteAsset& sprites, Messages& missing) {
    for (const auto& entry : engine::EnumEntries<SpriteAsset::SpriteListType>()) {
        const auto* list = sprites.SpriteListDictionary.Find(entry.value);
        if (list == nullptr || list->empty()) {
            missing.push_back("sprite list " + std::string(entry.name) + " is missing or empty");
        }
    }
}

// A static inside the function is built on first use, so AddCheck works even when called during
// the static initialisation of another source file.
std::vector<Check>& AddedChecks() {
    static std::vector<Check> checks;
    return checks;
}

}  // namespace

void AddCheck(Check check) {
    // Nothing filters duplicates: a check added twice runs twice and repeats its messages. One
    // added after the content was checked takes effect at the next FindMissingContent.
    AddedChecks().push_back(check);
}

// An id that code shows by number and no table row carries is checked only if it is listed here,
// so extend the list along with such code.
const std::vector<int>& TextIdsUsedByCode() {
    // Title, cargo, headings, the level word, the seconds unit, hints, repair bars, the death
    // warning, the reload prompt, the terminator hint, the sleep info and the buff button.
    static const std::vector<int> ids = {1,   5,   29,  30,  31,  32,  47,  84,  170, 171, 192, 193,
                                         194, 195, 196, 232, 233, 234, 255, 256, 281, 284, 285, 505};
    return ids;
}

std::vector<std::string> FindMissingContent(const AssetController& assets) {
    using Money = CurrencyTypes::CurrencyType;
    Messages missing;
    const HoplinGameDataAsset& data = assets.HoplinGameDataAsset;
    CheckUpgradeTable<HoplinGameDataKeys::PlayerUpgradeType>("player upgrade", data.PlayerUpgradeDictionary,
                                                             missing);
    CheckUpgradeTable<HoplinGameDataKeys::FarmUpgradeType>("farm upgrade", data.FarmUpgradeDictionary,
                                                           missing);
    CheckUpgradeTable<HoplinGameDataKeys::PrototypeLabUpgradeType>(
        "lab upgrade", data.PrototypeLabUpgradeDictionary, missing);
    CheckPlayerStats(data, missing);
    if (data.EnemyPackDictionary.empty()) {
        missing.push_back("no enemy packs");
    }
    CheckTexts(assets, missing);
    CheckRows("currency display", assets.GameCurrencyAsset.CurrencyData,
              {Money::AcornCurrency, Money::YellowCheeseCurrency, Money::DiamondCurrency,
               Money::BlueCheeseCurrency, Money::OrangeCheeseCurrency, Money::WhiteCheeseCurrency},
              missing);
    CheckSprites(assets.SpriteAsset, missing);
    CheckEveryKind("buff table", assets.BuffAsset.BuffDictionary, missing, BuffAsset::BuffType::None);
    // The skip parameter has no default, so a call with no named kind to leave out passes -1; only
    // an entry of that very value would be passed over.
    CheckEveryKind("colour presets", assets.ColorAsset.ColorGradientPresetDictionary, missing,
                   static_cast<ColorAsset::ColorGradientType>(-1));
    CheckEveryKind("player upgrade display", assets.UpgradeItemAsset.PlayerUpgradeItemDictionary, missing,
                   static_cast<HoplinGameDataKeys::PlayerUpgradeType>(-1));
    CheckEveryKind("farm upgrade display", assets.UpgradeItemAsset.FarmUpgradeItemDictionary, missing,
                   static_cast<HoplinGameDataKeys::FarmUpgradeType>(-1));
    CheckEveryKind("lab upgrade display", assets.UpgradeItemAsset.PrototypeLabUpgradeItemDictionary, missing,
                   static_cast<HoplinGameDataKeys::PrototypeLabUpgradeType>(-1));
    CheckRows("game events", assets.GameEventAsset.GameEventDictionary, {RoomTypes::EventType::Disco},
              missing);
    // The added checks write into the same list, so their findings count towards the logged total.
    for (const Check check : AddedChecks()) {
        check(assets, missing);
    }
    return missing;
}

void LogMissingContent(const AssetController& assets) {
    const Messages missing = FindMissingContent(assets);
    for (const std::string& message : missing) {
        Debug::LogWarning("Content: " + message);
    }
    // A summary is logged in either case. Three messages give three warnings and then "Content: 3
    // gaps found". The number counts messages, and one message can stand for several absent levels
    // or texts.
    Debug::Log(missing.empty() ? std::string("Content: complete")
                               : "Content: " + std::to_string(missing.size()) + " gaps found");
}

}  // namespace ContentValidation
