/*
 * Tests the current missions against the player's save and the world's counters, and marks those
 * that are met. CheckCurrentMissionCompletion drives it: for each open mission it asks
 * IsMissionMet, tends the mission's extra enemy packs and calls CompleteMission on success.
 * IsMissionMet does more than answer: while a mission is unmet it can also keep packs at strength,
 * enable drops or ask for the disco, so it relies on being run again and again.
 */
#include "devtools/logging/Debug.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionPacks.h"
#include "economy/Shop/ShopTables.h"
#include "economy/data/MissionSaveData.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"

// Deciding whether a current mission is met. Counters are those of the mission under test.

bool MissionController::CounterReached(MissionIDType id, const MissionCompleteCondition& condition) {
    WorldData* world = World();
    // Without a world no counter counts as reached.
    return world && world->GetCurrentMissionCount(id) >= condition.ConditionCount;
}

bool MissionController::EarnedEnough(MissionIDType id, const MissionCompleteCondition& condition) {
    WorldData* world = World();
    if (!world) {
        return false;
    }
    const CurrencyValueMap earned = world->GetCurrentCurrencyCount(id);
    // Each listed currency must reach its amount, and one with no entry in the earned map fails.
    // Needing 100 of one and 5 of another, earnings of 250 and 4 are not enough. An empty list is
    // met at once.
    for (const auto& [currency, required] : condition.ConditionCurrencyValue) {
        // Clang 14 cannot capture a structured binding in a lambda, so the lambda takes a copy.
        const auto wanted = currency;
        const auto found = std::find_if(earned.begin(), earned.end(),
                                        [wanted](const auto& entry) { return entry.first == wanted; });
        if (found == earned.end() || found->second < required) {
            return false;
        }
    }
    return true;
}

// The answer has three states: met, not met yet, and empty when the tables lack what the mission
// needs. The world must exist, since it is dereferenced unchecked; CheckCurrentMissionCompletion
// makes sure of that before calling.
std::optional<bool> MissionController::IsMissionMet(MissionIDType id, MissionData& row,
                                                    MissionSaveData& record) {
    const MissionCompleteCondition& condition = row.CompleteCondition;
    // The save may be missing; the level and upgrade conditions below then count as unmet.
    const SaveGameData* save =
        SaveGameController::Instance() ? &SaveGameController::Instance()->SaveGameData() : nullptr;
    WorldData& world = *World();
    switch (condition.CompleteConditionType) {
        case ConditionType::PlayerLevel:
            return save && save->PlayerLevel >= static_cast<int>(condition.ConditionLevel);
        case ConditionType::PlayerUpgrade:
            return save && save->GetPlayerUpgrade(condition.PlayerUpgradeType) >= condition.ConditionLevel;
        case ConditionType::FarmUpgrade:
            return save && save->GetPlayerUpgrade(condition.FarmUpgradeType) >= condition.ConditionLevel;
        case ConditionType::PrototypeUpgrade:
            return save && save->GetPlayerUpgrade(condition.PrototypeUpgradeType) >= condition.ConditionLevel;
        case ConditionType::KillEnemies:
            // The counter is tested before the packs are touched, so a mission that is already met
            // does not have them topped up again.
            if (CounterReached(id, condition)) {
                return true;
            }
            if (condition.SpawnOnMission) {
                MissionPacks::KeepPacksAtStrength(condition.ConditionEnemyIDList, &record);
            }
            return false;
        case ConditionType::CollectItems:
            if (!condition.DropFromPacks) {
                return CounterReached(id, condition);
            }
            // Reaching the count ends the drops; until then each check enables them again.
            if (CounterReached(id, condition)) {
                MissionPacks::CancelMissionDrops(condition);
                return true;
            }
            MissionPacks::EnableMissionDrops(condition, id);
            // A mission for MissionEliteBackpack still gets its drops enabled, but its packs are
            // not kept at strength here, even with SpawnOnMission set.
            if (condition.SpawnOnMission &&
                condition.ConditionParts != CurrencyTypes::ItemType::MissionEliteBackpack) {
                MissionPacks::KeepPacksAtStrength(condition.ConditionEnemyIDList, &record);
            }
            return false;
        case ConditionType::EarnCurrency:
            return EarnedEnough(id, condition);
        case ConditionType::RepairObject:
            // A bot that has left its deactivated state counts as repaired whatever this mission's
            // counter says. For other tags, or a bot still deactivated, the counter decides.
            if (condition.ConditionObjectTag == "Helper" &&
                world.HelperBotData.BotState != HelperBotTypes::BotState::Deactivete) {
                return true;
            }
            if (condition.ConditionObjectTag == "Collector" &&
                world.CollectorBotData.BotState != CollectorBotTypes::BotState::Deactivete) {
                return true;
            }
            return CounterReached(id, condition);
        case ConditionType::MoveObject:
        case ConditionType::PlayerMoveToPosition:
        case ConditionType::MiscCount:
            return CounterReached(id, condition);
        case ConditionType::ActivateTerminator:
            // The bot's state alone decides; no counter is involved.
            return world.TerminatorBotData.BotState != TerminatorBotTypes::BotState::Deactivate;
        case ConditionType::ActivateDisco:
            if (world.GetCurrentMissionCount(id) >= 1) {
                return true;
            }
            // Reached only while the counter is below 1. A save is requested only when Grant
            // reports success, and this check still answers false, leaving completion to a later
            // one.
            if (world.DiscoParty().Grant()) {
                SaveGameController::RequestSave(false);
            }
            return false;
        case ConditionType::UnlockLootBox:
            if (CounterReached(id, condition)) {
                return true;
            }
            // The flag is stored in the mission's record, so the tables are consulted until the
            // rows are found once. While they are missing it stays false, and the next check looks
            // again.
            if (!record.GrantedItemsBeforeMission) {
                // Without the box or its key in the tables the mission cannot be met.
                if (!ShopTables::HasBoxAndKeyRows(static_cast<int>(condition.UnlockLootBoxType))) {
                    return std::nullopt;
                }
                record.GrantedItemsBeforeMission = true;
                ArmSave();
            }
            return false;
        // A condition type without a case of its own is never met by this check.
        default:
            return false;
    }
}

void MissionController::CompleteMission(MissionIDType id, MissionData& row) {
    const MissionCompleteCondition& condition = row.CompleteCondition;
    // Cancelled here as well as in IsMissionMet, so completing a mission ends its drops without
    // relying on that check having run.
    if (condition.CompleteConditionType == ConditionType::CollectItems && condition.DropFromPacks) {
        MissionPacks::CancelMissionDrops(condition);
    }
    // Without a world nothing is marked or saved, yet the panel's notification is still refreshed.
    if (WorldData* world = World()) {
        world->SetCurrentMissionCompleted(id);
        ArmSave();
    }
    RefreshPanelNotify();
}

void MissionController::CheckCurrentMissionCompletion() {
    WorldData* world = World();
    if (!world || currentMissionData_.empty()) {
        return;
    }
    for (const Current& current : CurrentMissions()) {
        MissionSaveData* record = world->GetCurrentMissionSaveData(current.id);
        // Skipping completed records keeps CompleteMission from running again for the same mission
        // on later checks. None and End are not missions to test.
        if (!record || record->IsCompleted || current.id == MissionIDType::None ||
            current.id == MissionIDType::End) {
            continue;
        }
        CheckStartWorldChange(current.id);
        const std::optional<bool> met = IsMissionMet(current.id, *current.row, *record);
        if (!met) {
            // The insert succeeds only the first time for an id, so the warning appears once
            // although the check repeats.
            if (reportedMissingRows_.insert(current.id).second) {
                Debug::LogWarning("Mission " + std::string(engine::EnumName(current.id)) +
                                  " asks for a loot box whose rows this world does not have; it is skipped");
            }
            continue;
        }
        // Extra packs come on top of the condition's own enemies: they are kept up while the
        // mission is open and cleared in the check that finds it met. They are kept without a
        // mission record, hence the null.
        if (!current.row->ExtraEnemyPacksToSpawnOnMissionList.empty()) {
            if (*met) {
                MissionPacks::ClearPacks(current.row->ExtraEnemyPacksToSpawnOnMissionList);
            } else {
                MissionPacks::KeepPacksAtStrength(current.row->ExtraEnemyPacksToSpawnOnMissionList, nullptr);
            }
        }
        if (*met) {
            CompleteMission(current.id, *current.row);
        }
    }
    // Runs once after the loop, even when no mission was met.
    UpdateMissionUI();
}
