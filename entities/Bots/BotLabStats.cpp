/*
 * Finds a stat by going from upgrade kind to its levels and then to the row of the saved level. A
 * gap anywhere yields `missing`, while a row holding 0 still returns 0.
 */
#include "entities/Bots/BotLabStats.h"

#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"

namespace BotLabStats {

float Stat(HoplinGameDataKeys::PrototypeLabUpgradeType kind, float missing) {
    const AssetController* assets = AssetController::Instance();
    const SaveGameController* save = SaveGameController::Instance();
    if (!assets || !save)
        return missing;
    const auto* levels = assets->HoplinGameDataAsset.PrototypeLabUpgradeDictionary.Find(kind);
    const auto* row = levels ? levels->Find(save->SaveGameData().GetPlayerUpgrade(kind)) : nullptr;
    return row ? row->Stat : missing;
}

}  // namespace BotLabStats
