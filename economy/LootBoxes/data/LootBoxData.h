#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/data/EquipmentTypes.h"
#include "economy/data/InAppPurchaseTypes.h"

// One piece a loot box can hold, with its weight in the draw.
struct LootBoxItemData {
    EquipmentTypes::EquipmentID EquipmentID = EquipmentTypes::EquipmentID::None;
    float FitnessProportionRate = 0.0f;
    // Its icon in the drop-rate list.
    std::string EquipmentSprite;
    // The chance in percent, worked out for display on a copy of the rows.
    float DropRatePercentage = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("EquipmentID", EquipmentID);
        v("FitnessProportionRate", FitnessProportionRate);
        v("EquipmentSprite", EquipmentSprite);
        v("DropRatePercentage", DropRatePercentage);
    }
};

// One box: its texts and pictures, the key item that opens it, the free claim after a rewarded
// ad, and what it holds, either whole equipment tiers or its own list of pieces.
struct LootBoxData {
    int NameID = 0;
    int DescID = 0;
    std::string Sprite;
    InAppPurchaseTypes::ShopItemType UnlockKeyShopItem = InAppPurchaseTypes::ShopItemType::None;
    bool EnableAd = false;
    float AdResetInterval = 0.0f;
    std::string BoxCoverSprite;
    std::string BoxCoverOpenSprite;
    std::string BoxBaseSprite;
    std::string BoxInnerSprite;
    std::string BoxEye;
    bool UseEquipmentTier = false;
    std::map<int, float> FitnessProportionRateByTier;
    std::vector<LootBoxItemData> LootBoxItems;

    template <class V>
    void Fields(V& v) {
        v("NameID", NameID);
        v("DescID", DescID);
        v("Sprite", Sprite);
        v("UnlockKeyShopItem", UnlockKeyShopItem);
        v("EnableAd", EnableAd);
        v("AdResetInterval", AdResetInterval);
        v("BoxCoverSprite", BoxCoverSprite);
        v("BoxCoverOpenSprite", BoxCoverOpenSprite);
        v("BoxBaseSprite", BoxBaseSprite);
        v("BoxInnerSprite", BoxInnerSprite);
        v("BoxEye", BoxEye);
        v("UseEquipmentTier", UseEquipmentTier);
        v("FitnessProportionRateByTier", FitnessProportionRateByTier);
        v("LootBoxItems", LootBoxItems);
    }
};
