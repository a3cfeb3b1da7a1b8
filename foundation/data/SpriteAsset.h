/*
 * Holds the look tables as plain public data and offers the look-ups on them. Each Fields method
 * shows members to a visitor under fixed names: the asset's own passes the dictionaries, an
 * entry's passes its values. The look-ups read the dictionaries and change nothing, so the tables
 * must be filled before a view asks. Sprite lists answer by index or by weight, colour lists by
 * weight alone, and videos directly by type.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/data/CurrencyTypes.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/MathFields.h"
#include "foundation/containers/OrderedDictionary.h"

// The sprite lists, colour lists and videos that views pick their looks from. Sprites and
// videos are names in the sprite library and the video folder; an empty name is no sprite.
class SpriteAsset {
public:
    // Values are explicit and jump from 39 to 700 and on up to 5001, so they suit a dictionary key
    // and not an array index. The MissionItem_ values are not one run either (15 to 22, 25, 26, 29
    // to 32, 37), so a range test cannot pick them out; SpriteListOf maps them case by case.
    enum class SpriteListType : int {
        LaserTransmitter = 0,
        LaserComponent = 1,
        MetalPartsLv1 = 2,
        MetalPartsLv2 = 3,
        MetalPartsLv3 = 4,
        MetalPartsLv4 = 5,
        MetalPartsLv5 = 6,
        DiamomdParts = 7,
        AcornParts = 8,
        CheeseParts = 9,
        DiamondIcon = 10,
        AcornIcon = 11,
        CheeseIcon = 12,
        UnlockRoomIcon = 13,
        MissionIcon_Default = 14,
        MissionItem_GuardHat = 15,
        MissionItem_EliteBackpack = 16,
        MissionItem_ConstructionHat = 17,
        MissionItem_DroneBlade = 18,
        MissionItem_JohnHat = 19,
        MissionItem_TinyTimWings = 20,
        MissionItem_ScientistHat = 21,
        MissionItem_FlyerWings = 22,
        MissionIcon_Repair = 23,
        MissionIcon_EarnCurrency = 24,
        MissionItem_BigJohnPylon = 25,
        MissionItem_MadGoggles = 26,
        MissionIcon_DefeatBoss = 27,
        MissionIcon_PrototypeLab = 28,
        MissionItem_SuperScientistHat = 29,
        MissionItem_NanoBotCargo = 30,
        MissionItem_ChefSpatular = 31,
        MissionItem_GoldenChefSpatular = 32,
        WhiteCheeseIcon = 33,
        WhiteCheeseParts = 34,
        BackPackDiamondParts = 35,
        BackPackMetalParts = 36,
        MissionItem_ConstructionGoggles = 37,
        Missile_pinkCapsule = 38,
        Missile_jetpack = 39,
        TovikDefaultHead = 700,
        TovikDefaultHand = 701,
        TovikDefaultLeg = 702,
        TovikDefualtTail = 703,
        TovikDefaultBody = 704,
        TovikEquipment_SpeedyBoots = 800,
        TovikEquipment_NormalBoots = 801,
        CollectorUIIcon = 900,
        HelperUIIcon = 901,
        TerminatorUIIcon = 902,
        BronzeBorderSprite = 1000,
        SilverBorderSprite = 1001,
        GoldBorderSprite = 1002,
        SleepBeamPowerUpSprite = 5001,
    };
    // Repeats the enumerators above in the same order without their values; a new one must be
    // added in both places.
    HOPLIN_NESTED_ENUM(SpriteListType, LaserTransmitter, LaserComponent, MetalPartsLv1, MetalPartsLv2,
                       MetalPartsLv3, MetalPartsLv4, MetalPartsLv5, DiamomdParts, AcornParts, CheeseParts,
                       DiamondIcon, AcornIcon, CheeseIcon, UnlockRoomIcon, MissionIcon_Default,
                       MissionItem_GuardHat, MissionItem_EliteBackpack, MissionItem_ConstructionHat,
                       MissionItem_DroneBlade, MissionItem_JohnHat, MissionItem_TinyTimWings,
                       MissionItem_ScientistHat, MissionItem_FlyerWings, MissionIcon_Repair,
                       MissionIcon_EarnCurrency, MissionItem_BigJohnPylon, MissionItem_MadGoggles,
                       MissionIcon_DefeatBoss, MissionIcon_PrototypeLab, MissionItem_SuperScientistHat,
                       MissionItem_NanoBotCargo, MissionItem_ChefSpatular, MissionItem_GoldenChefSpatular,
                       WhiteCheeseIcon, WhiteCheeseParts, BackPackDiamondParts, BackPackMetalParts,
                       MissionItem_ConstructionGoggles, Missile_pinkCapsule, Missile_jetpack,
                       TovikDefaultHead, TovikDefaultHand, TovikDefaultLeg, TovikDefualtTail,
                       TovikDefaultBody, TovikEquipment_SpeedyBoots, TovikEquipment_NormalBoots,
                       CollectorUIIcon, HelperUIIcon, TerminatorUIIcon, BronzeBorderSprite,
                       SilverBorderSprite, GoldBorderSprite, SleepBeamPowerUpSprite)

    enum class ColorListType : int {
        PurpleHead = 0,
    };
    HOPLIN_NESTED_ENUM(ColorListType, PurpleHead)

    enum class VideoType : int {
        // GetVideo gives None no special treatment: it is looked up like any other key.
        None = 0,
        TovikSleepVideo = 1,
    };
    HOPLIN_NESTED_ENUM(VideoType, None, TovikSleepVideo)

    struct SpriteData {
        // Pick by index from SpriteDictionary instead of taking Sprite.
        bool UseAsKey = false;
        // Used by GetSprite when UseAsKey is false, and by GetRandomSprite in either case.
        std::string Sprite;
        // Read when UseAsKey is true; keys may have gaps, and an index without a key gives no
        // sprite.
        std::map<int, std::string> SpriteDictionary;
        // Weight relative to the other entries of the list, so the sum need not be 1: beside two
        // entries of 1.0, a weight of 2.0 is drawn half the time. GetSprite ignores it and takes
        // the first entry.
        float SpriteSelectionProbabilityValue = 1.0f;

        // The visitor is handed the member itself, so it can fill it as well as read it. The
        // string is the name it knows the member by, so keep the string when renaming a member.
        template <class V>
        void Fields(V& v) {
            v("UseAsKey", UseAsKey);
            v("Sprite", Sprite);
            v("SpriteDictionary", SpriteDictionary);
            v("SpriteSelectionProbabilityValue", SpriteSelectionProbabilityValue);
        }
    };

    struct ColorData {
        engine::Color Color;
        // The same kind of weight as for sprites; if every weight in a list is 0, the first entry
        // is drawn.
        float ColorSelectionProbabilityValue = 1.0f;

        template <class V>
        void Fields(V& v) {
            v("Color", Color);
            v("ColorSelectionProbabilityValue", ColorSelectionProbabilityValue);
        }
    };

    std::string Sprite;
    // The order within a list matters: GetSprite takes the first entry, and the weighted pick
    // falls back to it as well.
    OrderedDictionary<SpriteListType, std::vector<SpriteData>> SpriteListDictionary;
    OrderedDictionary<ColorListType, std::vector<ColorData>> ColorListDictionary;
    OrderedDictionary<VideoType, std::string> VideoDictionary;

    template <class V>
    void Fields(V& v) {
        v("Sprite", Sprite);
        v("SpriteListDictionary", SpriteListDictionary);
        v("ColorListDictionary", ColorListDictionary);
        v("VideoDictionary", VideoDictionary);
    }

    // The first entry of the list: by index when it is keyed, else its sprite. Nothing (logged)
    // for a list the table lacks or holds empty, and for an index a keyed entry lacks.
    std::optional<std::string> GetSprite(SpriteListType type, int dataIndex) const;
    // Mission items map to their own lists; every other item to LaserTransmitter.
    std::optional<std::string> GetSprite(CurrencyTypes::ItemType item, int dataIndex) const;
    // Needs no asset, as the mapping is fixed in code and not in the tables.
    static SpriteListType SpriteListOf(CurrencyTypes::ItemType item);

    // One sprite of the list, picked by the entries' weights; nothing (logged) for an empty list.
    std::optional<std::string> GetRandomSprite(SpriteListType type) const;
    // One colour of the list, picked by the entries' weights; nothing (logged) when the list is
    // missing or empty.
    std::optional<engine::Color> GetRandomColor(ColorListType type) const;
    // Nothing when the table has no entry for the type, and this is not logged.
    std::optional<std::string> GetVideo(VideoType type) const;
};
