/*
 * Defines the records of the shop catalogue: an entry holds its price list and its list of grants,
 * while separate rows hold the progress multipliers. Each record offers its members by name to a
 * visitor through Fields, so one function serves whatever walks the data. A member left out of
 * Fields is invisible to such a visitor, and the quoted names have to stay in step with the data
 * that uses them.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/EquipmentTypes.h"
#include "economy/data/InAppPurchaseTypes.h"
#include "economy/data/LootBoxTypes.h"
#include "foundation/data/BuffTypes.h"
#include "world/data/RoomTypes.h"

// One thing a shop item grants; only the fields of its own kind are filled.
struct InAppPurchaseReceiveItem {
    // The numbers are written out and skip 6, so keep them as they are when adding a kind. A new
    // kind also needs a case in ReadReceive, or remote rows that grant it turn inactive.
    enum class ReceiveItemType : int {
        None = 0,
        Currency = 1,
        ShopDynamic = 2,
        LootBox = 3,
        Buff = 4,
        Shop = 5,
        Equipment = 7,
    };
    // Repeats the enumerators by hand, so a new kind has to be added here as well.
    HOPLIN_NESTED_ENUM(ReceiveItemType, None, Currency, ShopDynamic, LootBox, Buff, Shop, Equipment)

    ReceiveItemType ReceiveType = ReceiveItemType::None;
    ::Currency ReceiveCurrency;
    // Has a real currency as its default, so it means something only when ReceiveType is
    // ShopDynamic; check the kind before reading it.
    CurrencyTypes::CurrencyType ReceiveDynamicCurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
    LootBoxTypes::LootBoxType LootBoxType = LootBoxTypes::LootBoxType::None;
    EquipmentTypes::EquipmentID EquipmentID = EquipmentTypes::EquipmentID::None;
    BuffTypes::BuffType BuffID = BuffTypes::BuffType::None;
    // Used when one shop item grants another.
    InAppPurchaseTypes::ShopItemType ShopItemType = InAppPurchaseTypes::ShopItemType::None;
    // The remote amount for every kind; a currency grant repeats it in ReceiveCurrency.Value.
    float ReceiveValue = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("ReceiveType", ReceiveType);
        v("ReceiveCurrency", ReceiveCurrency);
        v("ReceiveDynamicCurrencyType", ReceiveDynamicCurrencyType);
        v("LootBoxType", LootBoxType);
        v("EquipmentID", EquipmentID);
        v("BuffID", BuffID);
        v("ShopItemType", ShopItemType);
        v("ReceiveValue", ReceiveValue);
    }
};

// One catalogue entry: its group, texts, price and what a purchase grants, in order.
struct InAppPurchaseData {
    using ShopItemType = InAppPurchaseTypes::ShopItemType;

    // The picture shown when another item grants this one.
    std::string ShopItemSprite;
    // The member has the same name as its type and hides it inside the struct, which is why the
    // type is written with its full qualification.
    InAppPurchaseTypes::ShopItemHeaderType ShopItemHeaderType = InAppPurchaseTypes::ShopItemHeaderType::None;
    int ShopItemNameID = 0;
    int ShopItemDescID = 0;
    // Off by default, so an entry that no data switches on stays inactive.
    bool Active = false;
    bool OneTimePurchase = false;
    // This flag and the conditions down to HideWhenPurchased are not written by UpdateRow: they
    // survive a remote update, and an entry created by a remote row has them at their defaults.
    bool EnableConditions = false;
    bool EnableWhenPurchase = false;
    std::vector<ShopItemType> ShowWhenPurchased;
    bool DisableWhenPurchase = false;
    std::vector<ShopItemType> HideWhenPurchased;
    // One entry per currency.
    std::vector<Currency> CurrencySpend;
    // The discount is not part of a remote row either, so a remote update leaves it alone.
    bool OnDiscount = false;
    float DiscountPercentage = 0.0f;
    // Rebuilt by UpdateRow in the order of the row's list; it is empty or cut short when the row
    // turned inactive while being read.
    std::vector<InAppPurchaseReceiveItem> ItemReceiveItem;

    template <class V>
    void Fields(V& v) {
        v("ShopItemSprite", ShopItemSprite);
        v("ShopItemHeaderType", ShopItemHeaderType);
        v("ShopItemNameID", ShopItemNameID);
        v("ShopItemDescID", ShopItemDescID);
        v("Active", Active);
        v("OneTimePurchase", OneTimePurchase);
        v("EnableConditions", EnableConditions);
        v("EnableWhenPurchase", EnableWhenPurchase);
        v("ShowWhenPurchased", ShowWhenPurchased);
        v("DisableWhenPurchase", DisableWhenPurchase);
        v("HideWhenPurchased", HideWhenPurchased);
        v("CurrencySpend", CurrencySpend);
        v("OnDiscount", OnDiscount);
        v("DiscountPercentage", DiscountPercentage);
        v("ItemReceiveItem", ItemReceiveItem);
    }
};

struct DynamicCurrencyMultiplierData {
    CurrencyTypes::CurrencyType CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
    // Stays 0, not 1, unless the data sets it.
    float Multiplier = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("CurrencyType", CurrencyType);
        v("Multiplier", Multiplier);
    }
};

// The progress multipliers of the currency packs from a room and a number of claimed missions on.
struct ShopDynamicCurrencyData {
    RoomTypes::RoomType Room = RoomTypes::RoomType::Room0;
    int CompletedMissionCount = 0;
    // A remote row fills this with two entries; match on CurrencyType instead of relying on the
    // position.
    std::vector<DynamicCurrencyMultiplierData> DynamicCurrencyMultiplierDataList;

    template <class V>
    void Fields(V& v) {
        v("Room", Room);
        v("CompletedMissionCount", CompletedMissionCount);
        v("DynamicCurrencyMultiplierDataList", DynamicCurrencyMultiplierDataList);
    }
};
