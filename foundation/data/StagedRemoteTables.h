#pragma once

#include <optional>
#include <vector>

#include "foundation/data/BuffAsset.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/data/LanguageData.h"
#include "foundation/data/RemoteDataTexts.h"
#include "foundation/data/TableReadError.h"
#include "services/data/AdEnticementTierMultiplier.h"
#include "services/data/PopUpAdRewardCondition.h"

// Every table of the registry that one load of remote data rebuilds, read but not yet in use.
struct StagedRemoteTables {
    HoplinGameDataAsset::PlayerUpgradeTable playerUpgrades;
    HoplinGameDataAsset::EnemyPackTable enemyPacks;
    HoplinGameDataAsset::PrototypeLabUpgradeTable prototypeLab;
    HoplinGameDataAsset::FarmUpgradeTable farm;
    LanguageTable texts;
    // Nothing when the text held no table: the offers keep the conditions they have.
    std::optional<std::vector<PopUpAdRewardCondition>> adRewardConditions;
    std::vector<AdEnticementTierMultiplier> adEnticementTiers;
    // The live buff table with the remote rows applied.
    BuffAsset::BuffTable buffs;
};

// Reads every text in the order the registry applies them; the first one that does not read is
// the error, and nothing is staged then. So is a table replaced whole (the four upgrade and pack
// tables, the text table and the enticement tiers) that is missing or has no rows. `liveBuffs`
// is the table the buff rows update; `livePacks` gives the rows kept for packs whose new row is
// out of bounds.
Converted<StagedRemoteTables> ReadRemoteTables(const RemoteDataTexts& texts, const BuffAsset& liveBuffs,
                                               const HoplinGameDataAsset::EnemyPackTable& livePacks);

// Checks the mission, shop and equipment texts for the tables that no subsystem has taken
// charge of yet, so that a broken text still stops the load.
std::optional<TableReadError> CheckUnownedJsonTexts(const RemoteDataTexts& texts, bool missions, bool shop,
                                                    bool equipment);
