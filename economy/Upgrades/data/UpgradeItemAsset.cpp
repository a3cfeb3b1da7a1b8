/*
 * Gets a lab upgrade's title by finding its row and looking up the row's string ID in the given
 * texts.
 */
#include "economy/Upgrades/data/UpgradeItemAsset.h"

#include "foundation/data/HoplinGameDataAsset.h"

std::string UpgradeItemAsset::GetUpgradeItemTitle(PrototypeLabUpgradeType kind,
                                                  const HoplinGameDataAsset& texts) const {
    const UpgradeItemData* row = GetUpgradeItemData(kind);
    return row != nullptr ? texts.GetText(row->TitleStringID) : std::string();
}
