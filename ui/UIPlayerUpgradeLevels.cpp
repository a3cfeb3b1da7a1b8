/*
 * Answers questions about player upgrades by joining two sources: the saved level of each kind and
 * the asset tables with its prices and unlock conditions. Nothing is cached, so each answer
 * reflects the save and the tables at the time of the call. When a source is absent the helpers
 * fall back to Level0, null or false instead of failing.
 */
#include "ui/UIPlayerUpgradeLevels.h"

#include <algorithm>

#include "foundation/data/AssetController.h"
#include "foundation/save/SaveGameController.h"

namespace PlayerUpgradeLevels {

namespace {

using Condition = UpgradeItemAsset::UpgradeConditionData;

// The player's value is on the left: with value 5 and bound 5, GreaterOrEqualTo holds and
// GreaterThan does not. An operator outside the five cases fails the condition.
bool Compare(int value, Condition::ConditionOperatorType op, int bound) {
    switch (op) {
        case Condition::ConditionOperatorType::Equal:
            return value == bound;
        case Condition::ConditionOperatorType::GreaterOrEqualTo:
            return value >= bound;
        case Condition::ConditionOperatorType::LessOrEqualTo:
            return value <= bound;
        case Condition::ConditionOperatorType::GreaterThan:
            return value > bound;
        case Condition::ConditionOperatorType::LessThan:
            return value < bound;
    }
    return false;
}

// The conditions the player's own records answer; the others (missions, bots, rooms) wait for
// the subsystems that keep them and count as not met meanwhile.
bool Holds(const Condition& condition) {
    const SaveGameController* save = SaveGameController::Instance();
    const int bound = static_cast<int>(condition.ConditionLevel);
    switch (condition.UpgradeCondition) {
        case Condition::UpgradeConditionType::None:
            return true;
        case Condition::UpgradeConditionType::PlayerLevel:
            return save && Compare(save->SaveGameData().PlayerLevel, condition.ConditionOperator, bound);
        case Condition::UpgradeConditionType::PlayerUpgrade:
            // Here the level of another upgrade is the requirement. With no save, Saved gives
            // Level0 and the comparison still runs, whereas the player level condition above
            // simply fails.
            return Compare(static_cast<int>(Saved(condition.PlayerUpgradeType)), condition.ConditionOperator,
                           bound);
        default:
            return false;
    }
}

}  // namespace

LevelType Saved(PlayerUpgradeType kind) {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? save->SaveGameData().GetPlayerUpgrade(kind) : LevelType::Level0;
}

LevelType Max(PlayerUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    // The Level0 fallback makes NextRow return null for levels from Level0 up, so nothing is
    // offered without the tables.
    return assets ? assets->HoplinGameDataAsset.GetPlayerUpgradeMaxLevel(kind) : LevelType::Level0;
}

const PlayerUpgradeData* Row(PlayerUpgradeType kind, LevelType level) {
    const AssetController* assets = AssetController::Instance();
    // The lookup has two stages, kind and then level, and a miss at either gives null. The pointer
    // refers to the table's own entry, so callers must not delete it.
    const auto* levels = assets ? assets->HoplinGameDataAsset.PlayerUpgradeDictionary.Find(kind) : nullptr;
    return levels ? levels->Find(level) : nullptr;
}

const PlayerUpgradeData* NextRow(PlayerUpgradeType kind, LevelType level) {
    // With a maximum of 5, level 2 leads to the row of level 3, while level 5 gives null. The test
    // comes before the addition, so no level past the maximum is looked up.
    if (level >= Max(kind)) {
        return nullptr;
    }
    return Row(kind, static_cast<LevelType>(static_cast<int>(level) + 1));
}

bool ConditionMet(PlayerUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    const UpgradeItemData* item = assets ? assets->UpgradeItemAsset.GetUpgradeItemData(kind) : nullptr;
    // The empty list needs its own test because std::all_of returns true for an empty range. A
    // kind without conditions stays locked; one that is open from the start needs a None
    // condition.
    if (!item || item->UpgradeConditionList.empty()) {
        return false;
    }
    return std::all_of(item->UpgradeConditionList.begin(), item->UpgradeConditionList.end(), Holds);
}

}  // namespace PlayerUpgradeLevels
