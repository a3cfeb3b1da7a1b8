/*
 * Decides whether an upgrade is unlocked by walking its condition list once, in order, against the
 * save. IsUnlocked finds the list and ConditionsHold walks it, stopping at the first entry that
 * fails. Entries about missions, bots and rooms are tested in place; the others go through
 * ComparedLevel, which picks a saved level, and Compare, which applies the entry's operator.
 * Nothing is stored, so the answer is as current as the save passed in.
 */
#include "economy/Upgrades/UpgradeConditions.h"

#include <algorithm>
#include <optional>

#include "economy/Upgrades/data/UpgradeItemAsset.h"
#include "foundation/save/SaveGameData.h"

namespace UpgradeConditions {
namespace {

using Condition = UpgradeConditionData::UpgradeConditionType;
using Operator = UpgradeConditionData::ConditionOperatorType;

// Nothing for an operator outside the five: the entry is skipped.
std::optional<bool> Compare(int level, Operator op, int wanted) {
    // With a saved level of 3 and a wanted level of 3, GreaterOrEqualTo holds and GreaterThan does
    // not.
    switch (op) {
        case Operator::Equal:
            return level == wanted;
        case Operator::GreaterOrEqualTo:
            return level >= wanted;
        case Operator::LessOrEqualTo:
            return level <= wanted;
        case Operator::GreaterThan:
            return level > wanted;
        case Operator::LessThan:
            return level < wanted;
    }
    return std::nullopt;
}

// The level a comparing entry looks at; nothing for the kinds that compare no level.
std::optional<int> ComparedLevel(const UpgradeConditionData& entry, const SaveGameData& save) {
    // Each upgrade family has its own key field in the entry, so the condition type decides which
    // of the three is read and the other two are ignored.
    switch (entry.UpgradeCondition) {
        case Condition::PlayerLevel:
            return save.PlayerLevel;
        case Condition::PlayerUpgrade:
            return static_cast<int>(save.GetPlayerUpgrade(entry.PlayerUpgradeType));
        case Condition::FarmUpgrade:
            return static_cast<int>(save.GetPlayerUpgrade(entry.FarmUpgradeType));
        case Condition::PrototypeUpgrade:
            return static_cast<int>(save.GetPlayerUpgrade(entry.PrototypeUpgradeType));
        default:
            return std::nullopt;
    }
}

bool ConditionsHold(const std::vector<UpgradeConditionData>& conditions, const SaveGameData& save) {
    const WorldData& world = save.WorldData;
    // Starts false so that a list in which no entry was actually tested, for instance only unknown
    // operators, stays locked.
    bool held = false;
    for (const UpgradeConditionData& entry : conditions) {
        switch (entry.UpgradeCondition) {
            case Condition::None:
                // Ends the walk as a success: entries after this one are not read, while a failing
                // entry before it has already returned false.
                return true;
            case Condition::CompleteMission: {
                const auto& done = world.CompletedMissionList;
                if (std::find(done.begin(), done.end(), entry.ConditionMissionID) == done.end())
                    return false;
                held = true;
                break;
            }
            case Condition::HelperActivated:
                if (world.HelperBotData.BotState == HelperBotTypes::BotState::Deactivete)
                    return false;
                held = true;
                break;
            case Condition::CollectorActivated:
                if (world.CollectorBotData.BotState == CollectorBotTypes::BotState::Deactivete)
                    return false;
                held = true;
                break;
            case Condition::RoomProgression:
                // Compares by the rooms' numeric order, so being past the wanted room counts as
                // well as being in it.
                if (static_cast<int>(world.ProgressionRoom) < static_cast<int>(entry.ConditionRoomType))
                    return false;
                held = true;
                break;
            default: {
                // Three outcomes: true or false from a comparison, or empty for an unknown
                // operator. The inner return leaves only the lambda, not the walk.
                const std::optional<bool> compared = [&]() -> std::optional<bool> {
                    const std::optional<int> level = ComparedLevel(entry, save);
                    // A kind without a level holds only on what earlier entries held.
                    if (!level)
                        return held;
                    return Compare(*level, entry.ConditionOperator, static_cast<int>(entry.ConditionLevel));
                }();
                // Leaves the switch with held untouched, so the skipped entry neither passes nor
                // fails the list.
                if (!compared)
                    break;
                held = *compared;
                if (!held)
                    return false;
                break;
            }
        }
    }
    return held;
}

}  // namespace

template <class UpgradeKind>
bool IsUnlocked(const UpgradeItemAsset& items, UpgradeKind kind, const SaveGameData& save) {
    const UpgradeItemData* row = items.GetUpgradeItemData(kind);
    // Locks a kind that has no row, and must come before the list is read through the pointer.
    if (!row || row->UpgradeConditionList.empty())
        return false;
    return ConditionsHold(row->UpgradeConditionList, save);
}

// The template's body is visible only in this file, so callers elsewhere link against these three
// instantiations. Another key type needs a line of its own here.
template bool IsUnlocked(const UpgradeItemAsset&, HoplinGameDataKeys::PlayerUpgradeType, const SaveGameData&);
template bool IsUnlocked(const UpgradeItemAsset&, HoplinGameDataKeys::FarmUpgradeType, const SaveGameData&);
template bool IsUnlocked(const UpgradeItemAsset&, HoplinGameDataKeys::PrototypeLabUpgradeType,
                         const SaveGameData&);

}  // namespace UpgradeConditions
