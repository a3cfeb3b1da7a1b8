/*
 * Turns the remote texts into a staged set of tables in one pass, so the caller gets either the
 * complete set or a single error. Most texts go through converters whose results Take unpacks; the
 * language text, the check for empty tables and the buff update follow, in that order. Live tables
 * come in as const references. The second entry point hands back no table: it parses texts just to
 * find out whether they can be read.
 */
#include "foundation/data/StagedRemoteTables.h"

#include <utility>

#include "economy/Upgrades/UpgradeTableReader.h"
#include "foundation/converters/AdOfferTableReader.h"
#include "foundation/converters/EnemyPackConverter.h"
#include "foundation/converters/LanguageTableReader.h"
#include "foundation/converters/RemoteJsonRows.h"

namespace {

// Moves a converter's value into the staged slot; false (with the error kept) when it failed.
template <class T, class Slot>
bool Take(Converted<T> converted, Slot& slot, std::optional<TableReadError>& error) {
    // Error() and TakeValue() each read an optional that is filled in one of the two cases, so
    // this test must come before either.
    if (!converted) {
        error = converted.Error();
        return false;
    }
    slot = converted.TakeValue();
    return true;
}

// The tables a load replaces whole: one that read as empty would leave the game without it.
std::optional<TableReadError> FirstEmptyRequiredTable(const StagedRemoteTables& staged) {
    // The order decides which table is named when several are empty. Reward conditions and buffs
    // are left out: the first may be absent, and the second starts from the live table.
    const std::pair<const char*, bool> required[] = {
        {"PlayerUpgradeCSVString", staged.playerUpgrades.empty()},
        {"EnemyPackCSVString", staged.enemyPacks.empty()},
        {"PrototypeLabCSVString", staged.prototypeLab.empty()},
        {"FarmCSVString", staged.farm.empty()},
        {"LanguageCSVString", staged.texts.empty()},
        {"AdEnticementTierMultiplierString", staged.adEnticementTiers.empty()},
    };
    for (const auto& [key, empty] : required) {
        if (empty) {
            return TableReadError{key, 0, "the table is missing or has no rows"};
        }
    }
    return std::nullopt;
}

}  // namespace

Converted<StagedRemoteTables> ReadRemoteTables(const RemoteDataTexts& texts, const BuffAsset& liveBuffs,
                                               const HoplinGameDataAsset::EnemyPackTable& livePacks) {
    StagedRemoteTables staged;
    std::optional<TableReadError> error;
    std::vector<BuffDataConverter> buffRows;
    // The && chain stops at the first failure, so later texts are not parsed and `error` holds
    // that first one. It is set whenever `read` is false, which the dereference below relies on.
    const bool read =
        Take(UpgradeTableReader::PlayerUpgradeJsonToData(texts.playerUpgradeJSON), staged.playerUpgrades,
             error) &&
        Take(texts.enemyPackRows != nullptr
                 ? EnemyPackConverter::EnemyPackTableFromRows(*texts.enemyPackRows, &livePacks)
                 : EnemyPackConverter::EnemyPackDataLoadJsonFromString(texts.enemyPackJSON, &livePacks),
             staged.enemyPacks, error) &&
        Take(UpgradeTableReader::PrototypeLabLoadJsonFromString(texts.prototypeLabJSON), staged.prototypeLab,
             error) &&
        Take(UpgradeTableReader::FarmLoadJsonFromString(texts.farmJSON), staged.farm, error) &&
        Take(AdOfferTableReader::ReadRewardConditions(texts.adRewardCSV), staged.adRewardConditions, error) &&
        Take(AdOfferTableReader::ReadEnticementTiers(texts.adEnticementCSV), staged.adEnticementTiers,
             error) &&
        Take(ReadRemoteJsonRows<BuffDataConverter>("BuffDataJSONString", texts.buffJSON), buffRows, error);
    if (!read) {
        return *error;
    }
    // This reader gives a plain table with no error for Take to keep. An empty result is caught by
    // the check below, so this must run before it.
    staged.texts = LanguageTableReader::ReadTextTable(texts.languageCSV);
    if (std::optional<TableReadError> missing = FirstEmptyRequiredTable(staged)) {
        return *missing;
    }
    staged.buffs = liveBuffs.UpdatedTable(buffRows);
    return staged;
}

// Each flag asks for its own texts to be read; the rows are dropped at once and the first error is
// returned. With shop alone set, both shop texts are read and the other two are not looked at.
std::optional<TableReadError> CheckUnownedJsonTexts(const RemoteDataTexts& texts, bool missions, bool shop,
                                                    bool equipment) {
    if (missions) {
        if (auto rows = ReadRemoteJsonRows<MissionDataConverter>("MissionDataJSONString", texts.missionJSON);
            !rows) {
            return rows.Error();
        }
    }
    if (shop) {
        if (auto rows = ReadRemoteJsonRows<ShopDataConverter>("ShopDataJSONString", texts.shopJSON); !rows) {
            return rows.Error();
        }
        if (auto rows =
                ReadRemoteJsonRows<ShopDynamicDataConverter>("ShopDynamicJSONString", texts.shopDynamicJSON);
            !rows) {
            return rows.Error();
        }
    }
    if (equipment) {
        if (auto rows =
                ReadRemoteJsonRows<EquipmentDataConverter>("EquipmentJSONString", texts.equipmentJSON);
            !rows) {
            return rows.Error();
        }
    }
    return std::nullopt;
}
