/*
 * Picks a random sprite for a collectable item, leaving early when the item has no row or no
 * sprites.
 */
#include "foundation/data/GameDropItemsAsset.h"

#include "devtools/logging/Debug.h"
#include "engine/util/Random.h"

std::optional<std::string> GameDropItemsAsset::GetDropItemSprite(CurrencyTypes::ItemType item) const {
    const DropItemData* row = GetDropItemData(item);
    if (row == nullptr) {
        return std::nullopt;
    }
    if (row->DropItemSpriteList.empty()) {
        Debug::LogWarning("Drop item " + std::string(engine::EnumName(item)) + " has no sprites");
        return std::nullopt;
    }
    // Empty lists have left by now, so there is at least one valid index.
    const int index = engine::Random::Range(0, static_cast<int>(row->DropItemSpriteList.size()));
    return row->DropItemSpriteList[static_cast<std::size_t>(index)];
}
