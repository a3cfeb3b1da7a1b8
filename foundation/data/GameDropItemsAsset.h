#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/data/CurrencyTypes.h"
#include "foundation/containers/OrderedDictionary.h"

// The names, descriptions and looks of collectable items.
class GameDropItemsAsset {
public:
    struct DropItemData {
        int DropItemNameID = -1;
        int DropItemDescriptionID = -1;
        // One is picked at random for each shown item.
        std::vector<std::string> DropItemSpriteList;

        template <class V>
        void Fields(V& v) {
            v("DropItemNameID", DropItemNameID);
            v("DropItemDescriptionID", DropItemDescriptionID);
            v("DropItemSpriteList", DropItemSpriteList);
        }
    };

    OrderedDictionary<CurrencyTypes::ItemType, DropItemData> DropItemDictionary;

    template <class V>
    void Fields(V& v) {
        v("DropItemDictionary", DropItemDictionary);
    }

    const DropItemData* GetDropItemData(CurrencyTypes::ItemType item) const {
        return DropItemDictionary.Find(item);
    }
    // A uniformly random sprite of the item's list; nothing for an item without a row, and
    // nothing (logged) for an empty list.
    std::optional<std::string> GetDropItemSprite(CurrencyTypes::ItemType item) const;
};

using DropItemData = GameDropItemsAsset::DropItemData;
