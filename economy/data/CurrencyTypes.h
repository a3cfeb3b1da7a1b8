#pragma once

#include "engine/reflect/EnumNames.h"

// The wallet over the save data's currency list. Its enumerations name every currency and
// collectable item; they are stored as their numbers in the save file, the cloud texts and the
// data tables.
// Only the stored enumerations of CurrencyController, so that records and tables can name them
// without the class.
struct CurrencyTypes {
    enum class CurrencyType : int {
        None = -1,
        AcornCurrency = 0,
        YellowCheeseCurrency = 1,
        DiamondCurrency = 2,
        BlueCheeseCurrency = 3,
        OrangeCheeseCurrency = 4,
        WhiteCheeseCurrency = 5,
        // Entries that carry a collectable item rather than money.
        Items = 6,
        RealMoney = 100,
        LootBoxKeyTier1 = 80001,
        LootBoxKeyTier2 = 80002,
        LootBoxKeyTier3 = 80003,
    };
    HOPLIN_NESTED_ENUM(CurrencyType, None, AcornCurrency, YellowCheeseCurrency, DiamondCurrency,
                       BlueCheeseCurrency, OrangeCheeseCurrency, WhiteCheeseCurrency, Items, RealMoney,
                       LootBoxKeyTier1, LootBoxKeyTier2, LootBoxKeyTier3)

    enum class ItemType : int {
        None = 0,
        MetalParts = 1,
        DiamondParts = 2,
        // The farm's acorn: taken without a cargo slot.
        PickableAcorn = 3,
        YellowCheeseParts = 4,
        WhiteCheeseParts = 5,
        BlueCheeseParts = 6,
        MissionGuardHat = 10001,
        MissionEliteBackpack = 10002,
        MissionConstructionHat = 10003,
        MissionDroneBlade = 10004,
        MissionJohnHat = 10005,
        MissionTinyTimWings = 10006,
        MissionScientistHat = 10007,
        MissionFlyerWings = 10008,
        MissionMadGoggles = 10009,
        MissionBigJohnPylon = 10010,
        MissionSuperScientistHat = 10011,
        MissionNanoBotCargo = 10012,
        MissionChefSpatular = 10013,
        MissionGoldenChefSpatular = 10014,
        MissionTinkerGoggles = 10015,
        MissionJetPack = 10016,
        MissionConstructionGoggles = 10017,
        MissionGoldenChefHat = 10018,
        LootBoxKeyItem_Tier1 = 80001,
        LootBoxKeyItem_Tier2 = 80002,
        LootBoxKeyItem_Tier3 = 80003,
    };
    HOPLIN_NESTED_ENUM(ItemType, None, MetalParts, DiamondParts, PickableAcorn, YellowCheeseParts,
                       WhiteCheeseParts, BlueCheeseParts, MissionGuardHat, MissionEliteBackpack,
                       MissionConstructionHat, MissionDroneBlade, MissionJohnHat, MissionTinyTimWings,
                       MissionScientistHat, MissionFlyerWings, MissionMadGoggles, MissionBigJohnPylon,
                       MissionSuperScientistHat, MissionNanoBotCargo, MissionChefSpatular,
                       MissionGoldenChefSpatular, MissionTinkerGoggles, MissionJetPack,
                       MissionConstructionGoggles, MissionGoldenChefHat, LootBoxKeyItem_Tier1,
                       LootBoxKeyItem_Tier2, LootBoxKeyItem_Tier3)
};
