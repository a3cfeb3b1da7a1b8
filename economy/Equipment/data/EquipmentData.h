#pragma once

#include <string>
#include <vector>

#include "economy/data/EquipmentTypes.h"
#include "engine/math/Color.h"
#include "foundation/data/BuffTypes.h"
#include "player/data/EquipmentSlotTypes.h"

// One item of the equipment catalogue. Its whole effect is the buffs it switches on while worn.
struct EquipmentData : EquipmentSlotTypes {
    Equipment EquipmentType = Equipment::None;
    EquipmentTypes::EquipmentID EquipmentID = EquipmentTypes::EquipmentID::None;
    // The key into the tier table; the loot boxes of tiers 1 to 3 hold the items of their tier.
    int Tier = 0;
    // 0 is no set.
    int Set = 0;
    // The first is the default picture; a body item's second dresses the tail.
    std::vector<std::string> EquipmentSprite;
    std::string _shopSprite;
    int NameID = 0;
    int DescID = 0;
    // The buffs stay on when the item is taken off or replaced.
    bool BuffIgnoreUnEquip = false;
    std::vector<BuffTypes::BuffType> BuffList;

    template <class V>
    void Fields(V& v) {
        v("EquipmentType", EquipmentType);
        v("EquipmentID", EquipmentID);
        v("Tier", Tier);
        v("Set", Set);
        v("EquipmentSprite", EquipmentSprite);
        v("_shopSprite", _shopSprite);
        v("NameID", NameID);
        v("DescID", DescID);
        v("BuffIgnoreUnEquip", BuffIgnoreUnEquip);
        v("BuffList", BuffList);
    }

    // Empty without pictures; else the list picture when set, else the first picture.
    std::string GetShopSprite() const {
        if (EquipmentSprite.empty())
            return {};
        return _shopSprite.empty() ? EquipmentSprite.front() : _shopSprite;
    }
    std::string ShopSprite() const { return GetShopSprite(); }
};

// The colour and frame that mark an item's tier.
struct TierData {
    engine::Color TierColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::string TierFrame;

    template <class V>
    void Fields(V& v) {
        v("TierColor", TierColor);
        v("TierFrame", TierFrame);
    }
};

// Declared with the equipment records for the catalogue's tools; nothing builds or reads them.
struct ModifierData {
    enum class ModifierModifyType : int {
        ModifyFlatValue = 0,
        ModifyInPercentage = 1,
        ModifyMultiply = 2,
        ModifyDivide = 3,
    };
    HOPLIN_NESTED_ENUM(ModifierModifyType, ModifyFlatValue, ModifyInPercentage, ModifyMultiply, ModifyDivide)

    int ModifyDescriptionID = 0;
    int StatModifierType = 0;
    ModifierModifyType ModifierType = ModifierModifyType::ModifyFlatValue;
    float ModifyValue = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("ModifyDescriptionID", ModifyDescriptionID);
        v("StatModifierType", StatModifierType);
        v("ModifierType", ModifierType);
        v("ModifyValue", ModifyValue);
    }
};
