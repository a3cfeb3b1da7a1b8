/*
 * Supplies the stats screen with numbers and text from two kinds of source. PlayerStatText formats
 * what the live character has now, while the other functions look up a table row at the level
 * stored in the save. A missing controller, table or row gives 0 in each case, so callers need no
 * checks of their own.
 */
#include "ui/Stats/StatSources.h"

#include <cstdio>

#include "economy/Upgrades/UIPlayerUpgradeLevels.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"

namespace StatSources {
namespace {

// "0.##": at most two decimals, trailing zeros dropped.
std::string Short(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    // The two decimals guarantee a point that stops this loop, so whole numbers keep their zeros:
    // "100.00" becomes "100." and then "100", and "1.50" becomes "1.5".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A tiny negative value prints as "-0.00" and is trimmed to "-0"; it is shown as a plain "0".
    return text.empty() || text == "-0" ? "0" : text;
}

// Looks up in two steps, first the upgrade kind and then the level within it. Either may be
// missing, and both cases give 0.
template <class Table, class Kind>
float StatAt(const Table& table, Kind kind, HoplinGameDataKeys::LevelType level) {
    const auto* levels = table.Find(kind);
    const auto* row = levels ? levels->Find(level) : nullptr;
    return row ? static_cast<float>(row->Stat) : 0.0f;
}

}  // namespace

std::string PlayerStatText(PlayerUpgradeType kind) {
    const PlayerController* player = PlayerController::Instance();
    if (!player)
        return "0";
    switch (kind) {
        case PlayerUpgradeType::SlotCapacity:
            return Short(static_cast<float>(player->MaxSlotCapacity()));
        case PlayerUpgradeType::MoveSpeed:
            return Short(player->MoveSpeed());
        case PlayerUpgradeType::ZapPower:
            return Short(player->ZapStrength());
        case PlayerUpgradeType::ZapRadius:
            return Short(player->ZapRadius());
        case PlayerUpgradeType::SideZapper:
            return Short(static_cast<float>(player->SideZapper()));
        case PlayerUpgradeType::SideZapPower:
            // The strength is a fraction, so 0.25 reads "25%".
            return Short(player->SideZapStrength() * 100.0f) + "%";
        case PlayerUpgradeType::PullPower:
            return Short(player->PullStrength());
        case PlayerUpgradeType::RepairPower:
            return Short(player->RepairStrength());
        case PlayerUpgradeType::Health:
            return Short(player->MaxHealth());
        case PlayerUpgradeType::HealthRegen:
            return Short(player->HealthRegenSpeed());
    }
    // Reached by a kind that has no case above; a new upgrade type shows "0" until it gets one.
    return "0";
}

float UpgradeStat(PlayerUpgradeType kind) {
    const PlayerUpgradeData* row = PlayerUpgradeLevels::Row(kind, PlayerUpgradeLevels::Saved(kind));
    return row ? row->Stat : 0.0f;
}

float LabStat(PrototypeLabUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    const SaveGameController* save = SaveGameController::Instance();
    if (!assets || !save)
        return 0.0f;
    // The same kind selects both the table and the saved level, so the row always belongs to the
    // upgrade asked for.
    return StatAt(assets->HoplinGameDataAsset.PrototypeLabUpgradeDictionary, kind,
                  save->SaveGameData().GetPlayerUpgrade(kind));
}

float FarmStat(FarmUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    const SaveGameController* save = SaveGameController::Instance();
    if (!assets || !save)
        return 0.0f;
    return StatAt(assets->HoplinGameDataAsset.FarmUpgradeDictionary, kind,
                  save->SaveGameData().GetPlayerUpgrade(kind));
}

}  // namespace StatSources
