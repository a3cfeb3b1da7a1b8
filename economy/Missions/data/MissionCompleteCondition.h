/*
 * Holds the objective of a mission row as plain data, with one lookup for enemy packs.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/data/CurrencyTypes.h"
#include "economy/data/LootBoxTypes.h"
#include "economy/data/MissionCompleteConditionTypes.h"
#include "engine/math/Vector2.h"
#include "foundation/data/CurrencyValueMap.h"
#include "foundation/data/HoplinGameDataKeys.h"

// The objective of one mission row. Which fields a kind reads is the kind's business; a new
// condition counts to 1 and asks for nothing else.
struct MissionCompleteCondition : MissionCompleteConditionTypes {
    using LevelType = HoplinGameDataKeys::LevelType;
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    ConditionType CompleteConditionType = ConditionType::None;
    // The empty braces give these enums the value 0, whatever name that value has, while the
    // fields with a None default name it outright.
    HoplinGameDataKeys::PlayerUpgradeType PlayerUpgradeType{};
    HoplinGameDataKeys::FarmUpgradeType FarmUpgradeType{};
    HoplinGameDataKeys::PrototypeLabUpgradeType PrototypeUpgradeType{};
    LootBoxTypes::LootBoxType UnlockLootBoxType = LootBoxTypes::LootBoxType::None;
    LevelType ConditionLevel{};
    CurrencyTypes::ItemType ConditionParts = CurrencyTypes::ItemType::None;
    bool DropFromPacks = false;
    bool RequireUnload = false;
    bool SpawnOnMission = false;
    // HasPack tests membership only, so neither order nor duplicates matter to it.
    std::vector<EnemyPackDataIDType> ConditionEnemyIDList;
    CurrencyValueMap ConditionCurrencyValue;
    std::string ConditionObjectTag;
    engine::Vector2 ConditionPosition{0.0f, 0.0f};
    int ConditionCount = 1;

    // Scans the list from the front and stops at the first match; an empty list gives false, so it
    // never means that any pack will do.
    bool HasPack(EnemyPackDataIDType pack) const {
        for (const EnemyPackDataIDType listed : ConditionEnemyIDList) {
            if (listed == pack) {
                return true;
            }
        }
        return false;
    }
};
