/*
 * Turns the raw configuration texts into the set the tables are rebuilt from. One source list ties
 * each remote key and built-in file to a member, and the row check walks that list before the four
 * converters run in turn. The first error ends the work and is returned, so the caller gets either
 * a complete set or an error, not a partial one.
 */
#include "foundation/data/RemoteSheetTexts.h"

#include <memory>

#include "economy/Upgrades/UpgradeSheetConverter.h"
#include "foundation/converters/EnemyPackConverter.h"
#include "foundation/converters/RemoteTableLimits.h"

// The joining order is part of the result: swapping two differing texts can change the checksum
// though no data changed. An edit to the language sheet alone leaves it as it was.
std::string RemoteSheetTexts::ChecksumText() const {
    return playerUpgradeCSV + enemyPackCSV + prototypeLabCSV + farmCSV + adRewardCSV + adEnticementCSV +
           missionJSON + buffJSON + shopJSON + shopDynamicJSON + equipmentJSON;
}

// Built once, on the first call, and alive until the program ends, so the reference may be kept.
// The member pointer lets ReadEach fill a text and ConvertForLoadAsset read it through the same
// entry. A thirteenth source needs the array size raised here and in the header.
const std::array<RemoteSheetTexts::Source, 12>& RemoteSheetTexts::Sources() {
    static const std::array<Source, 12> sources = {{
        {"PlayerUpgradeCSVString", "PlayerUpgrade.csv", &RemoteSheetTexts::playerUpgradeCSV},
        {"EnemyPackCSVString", "EnemyPack.csv", &RemoteSheetTexts::enemyPackCSV},
        {"PrototypeLabCSVString", "PrototypeLab.csv", &RemoteSheetTexts::prototypeLabCSV},
        {"FarmCSVString", "Farm.csv", &RemoteSheetTexts::farmCSV},
        {"AdPopUpRewardCSVString", "AdPopUpReward.csv", &RemoteSheetTexts::adRewardCSV},
        {"AdEnticementTierMultiplierString", "AdEnticementTierMultiplier.csv",
         &RemoteSheetTexts::adEnticementCSV},
        {"MissionDataJSONString", "Mission.json", &RemoteSheetTexts::missionJSON},
        {"BuffDataJSONString", "Buff.json", &RemoteSheetTexts::buffJSON},
        {"ShopDataJSONString", "Shop.json", &RemoteSheetTexts::shopJSON},
        {"ShopDynamicJSONString", "ShopDynamic.json", &RemoteSheetTexts::shopDynamicJSON},
        {"EquipmentJSONString", "Equipment.json", &RemoteSheetTexts::equipmentJSON},
        {"LanguageCSVString", "Language.csv", &RemoteSheetTexts::languageCSV},
    }};
    return sources;
}

namespace {

// Goes by the file ending because the keys don't tell: AdEnticementTierMultiplierString names no
// format, yet its file is a sheet. Seven of the twelve sources match, the language and
// advertisement sheets among them.
bool IsSheet(const RemoteSheetTexts::Source& source) {
    return std::string_view(source.builtInFile).ends_with(".csv");
}

}  // namespace

Converted<RemoteDataTexts> ConvertForLoadAsset(const RemoteSheetTexts& sheets) {
    // Counting rows first means an oversized sheet is refused before any conversion work is spent.
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources()) {
        if (IsSheet(source)) {
            if (std::optional<TableReadError> tooLong =
                    CheckSheetRowCount(source.remoteKey, sheets.*source.text)) {
                return *tooLong;
            }
        }
    }
    Converted<std::string> player = UpgradeSheetConverter::PlayerUpgradeCsvToJson(sheets.playerUpgradeCSV);
    if (!player) {
        return player.Error();
    }
    Converted<EnemyPackSheetRows> packs = EnemyPackConverter::EnemyPackCsvToRows(sheets.enemyPackCSV);
    if (!packs) {
        return packs.Error();
    }
    Converted<std::string> lab = UpgradeSheetConverter::ProtoypeLabCsvToJson(sheets.prototypeLabCSV);
    if (!lab) {
        return lab.Error();
    }
    Converted<std::string> farm = UpgradeSheetConverter::FarmCsvToJson(sheets.farmCSV);
    if (!farm) {
        return farm.Error();
    }
    // Values are matched to members by position, and nearly all are strings, so two swapped lines
    // would still compile. The language sheet comes fifth here though it is last in
    // RemoteSheetTexts. The empty second text is enemyPackJSON, for which the rows at the end
    // stand in.
    return RemoteDataTexts{player.TakeValue(),
                           std::string(),
                           lab.TakeValue(),
                           farm.TakeValue(),
                           sheets.languageCSV,
                           sheets.adRewardCSV,
                           sheets.adEnticementCSV,
                           sheets.missionJSON,
                           sheets.buffJSON,
                           sheets.shopJSON,
                           sheets.shopDynamicJSON,
                           sheets.equipmentJSON,
                           std::make_shared<const EnemyPackSheetRows>(packs.TakeValue())};
}
