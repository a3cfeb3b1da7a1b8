#pragma once

#include "engine/reflect/EnumNames.h"

// The shop catalogue. Item ids are stored in the save file, the remote shop text and analytics.
// Only the stored enumerations of InAppPurchaseAsset, so that records and tables can name them
// without the class.
struct InAppPurchaseTypes {
    enum class ShopItemType : int {
        None = 0,
        AcornTier1 = 1,
        AcornTier2 = 2,
        AcornTier3 = 3,
        AcornTier4 = 4,
        YellowCheeseTier1 = 5,
        YellowCheeseTier2 = 6,
        YellowCheeseTier3 = 7,
        YellowCheeseTier4 = 8,
        DiamondTier1 = 9,
        DiamondTier2 = 10,
        DiamondTier3 = 11,
        DiamondTier4 = 12,
        SpeedyBoots = 100,
        MegaBot = 101,
        BotFire = 6001,
        BotIce = 6002,
        LootBoxTier1 = 8001,
        LootBoxTier2 = 8002,
        LootBoxTier3 = 8003,
        LootBoxKeyTier1 = 9001,
        LootBoxKeyTier2 = 9002,
        LootBoxKeyTier3 = 9003,
        PackPremiumKey = 10000,
        PackRemoveAd = 10001,
        RemoveAd = 10002,
    };
    HOPLIN_NESTED_ENUM(ShopItemType, None, AcornTier1, AcornTier2, AcornTier3, AcornTier4, YellowCheeseTier1,
                       YellowCheeseTier2, YellowCheeseTier3, YellowCheeseTier4, DiamondTier1, DiamondTier2,
                       DiamondTier3, DiamondTier4, SpeedyBoots, MegaBot, BotFire, BotIce, LootBoxTier1,
                       LootBoxTier2, LootBoxTier3, LootBoxKeyTier1, LootBoxKeyTier2, LootBoxKeyTier3,
                       PackPremiumKey, PackRemoveAd, RemoveAd)

    // Sections of the shop panel; LootBoxKey was added after SpecialOffer and keeps its number.
    enum class ShopItemHeaderType : int {
        None = 0,
        AcornExchange = 1,
        CheeseExchange = 2,
        Bot = 3,
        LootBox = 4,
        Diamond = 5,
        SpecialOffer = 6,
        LootBoxKey = 7,
    };
    HOPLIN_NESTED_ENUM(ShopItemHeaderType, None, AcornExchange, CheeseExchange, Bot, LootBox, Diamond,
                       SpecialOffer, LootBoxKey)
};
