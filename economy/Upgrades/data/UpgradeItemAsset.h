/*
 * Holds the display rows of the upgrades in three dictionaries, one per upgrade family, keyed by
 * that family's enum. A row carries its texts, sprite and heading, plus a list of conditions
 * stored as plain data; nothing here evaluates them. The Fields templates hand names and members
 * to a visitor, from the asset down to the single condition. Lookups go through
 * GetUpgradeItemData, where the type of the key picks the dictionary.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/data/MissionTypes.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/RoomTypes.h"

class HoplinGameDataAsset;

// How each upgrade is shown in the upgrade, farm and lab panels, and the conditions under which
// it becomes available.
class UpgradeItemAsset {
public:
    using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
    using FarmUpgradeType = HoplinGameDataKeys::FarmUpgradeType;
    using PrototypeLabUpgradeType = HoplinGameDataKeys::PrototypeLabUpgradeType;

    // One condition in a flat record: the operands of all condition types sit side by side, and
    // UpgradeCondition tells which type it is. The other fields hold their defaults when unset, so
    // a value such as SlotCapacity or Room0 does not by itself show that it was chosen.
    struct UpgradeConditionData {
        enum class UpgradeConditionType : int {
            None = 0,
            PlayerLevel = 1,
            PlayerUpgrade = 2,
            FarmUpgrade = 3,
            PrototypeUpgrade = 4,
            DisableUpgrade = 5,
            CompleteMission = 6,
            HelperActivated = 7,
            CollectorActivated = 8,
            RoomProgression = 9,
        };
        // Repeats the enumerators by hand, so a new one has to be added both above and here.
        HOPLIN_NESTED_ENUM(UpgradeConditionType, None, PlayerLevel, PlayerUpgrade, FarmUpgrade,
                           PrototypeUpgrade, DisableUpgrade, CompleteMission, HelperActivated,
                           CollectorActivated, RoomProgression)

        enum class ConditionOperatorType : int {
            Equal = 0,
            GreaterOrEqualTo = 1,
            LessOrEqualTo = 2,
            GreaterThan = 3,
            LessThan = 4,
        };
        HOPLIN_NESTED_ENUM(ConditionOperatorType, Equal, GreaterOrEqualTo, LessOrEqualTo, GreaterThan,
                           LessThan)

        UpgradeConditionType UpgradeCondition = UpgradeConditionType::None;
        // The field has the same name as its type, so the type must be qualified with the outer
        // class. PrototypeUpgradeType below differs from its type's name and needs no qualifier.
        UpgradeItemAsset::PlayerUpgradeType PlayerUpgradeType =
            UpgradeItemAsset::PlayerUpgradeType::SlotCapacity;
        UpgradeItemAsset::FarmUpgradeType FarmUpgradeType = UpgradeItemAsset::FarmUpgradeType::AcornPerHour;
        PrototypeLabUpgradeType PrototypeUpgradeType = PrototypeLabUpgradeType::MoveSpeed;
        ConditionOperatorType ConditionOperator = ConditionOperatorType::Equal;
        HoplinGameDataKeys::LevelType ConditionLevel = HoplinGameDataKeys::LevelType::Level0;
        MissionTypes::MissionIDType ConditionMissionID = MissionTypes::MissionIDType::None;
        RoomTypes::RoomType ConditionRoomType = RoomTypes::RoomType::Room0;

        // Members are passed as non-const lvalues, so a visitor can read them or fill them in. The
        // strings are the names it sees, so renaming one changes the data's format even when the
        // member keeps its name.
        template <class V>
        void Fields(V& v) {
            v("UpgradeCondition", UpgradeCondition);
            v("PlayerUpgradeType", PlayerUpgradeType);
            v("FarmUpgradeType", FarmUpgradeType);
            v("PrototypeUpgradeType", PrototypeUpgradeType);
            v("ConditionOperator", ConditionOperator);
            v("ConditionLevel", ConditionLevel);
            v("ConditionMissionID", ConditionMissionID);
            v("ConditionRoomType", ConditionRoomType);
        }
    };

    struct UpgradeItemData {
        // The group an upgrade is listed under; spelled as the panels have always named it.
        enum class UpgardeHeadingType : int {
            None = 0,
            TovikArmor = 1,
            TovikZapper = 2,
            Collector = 3,
            Helper = 4,
        };
        HOPLIN_NESTED_ENUM(UpgardeHeadingType, None, TovikArmor, TovikZapper, Collector, Helper)

        UpgardeHeadingType HeadingType = UpgardeHeadingType::None;
        // GetUpgradeItemTitle does not use this text; it goes by TitleStringID.
        std::string ItemTitle;
        std::string ItemDescription;
        // Stays -1 until a value is set, and GetUpgradeItemTitle passes it on without testing for
        // that.
        int TitleStringID = -1;
        int DescStringID = -1;
        // Shown at the highest level.
        int MaxDescStringID = -1;
        std::string ItemSprite;
        // Empty by default, which means the row names no condition.
        std::vector<UpgradeConditionData> UpgradeConditionList;

        template <class V>
        void Fields(V& v) {
            v("HeadingType", HeadingType);
            v("ItemTitle", ItemTitle);
            v("ItemDescription", ItemDescription);
            v("TitleStringID", TitleStringID);
            v("DescStringID", DescStringID);
            v("MaxDescStringID", MaxDescStringID);
            v("ItemSprite", ItemSprite);
            v("UpgradeConditionList", UpgradeConditionList);
        }
    };

    // Separate dictionaries keep the families apart, so equal enum numbers in two of them cannot
    // collide.
    OrderedDictionary<PlayerUpgradeType, UpgradeItemData> PlayerUpgradeItemDictionary;
    OrderedDictionary<FarmUpgradeType, UpgradeItemData> FarmUpgradeItemDictionary;
    OrderedDictionary<PrototypeLabUpgradeType, UpgradeItemData> PrototypeLabUpgradeItemDictionary;

    template <class V>
    void Fields(V& v) {
        v("PlayerUpgradeItemDictionary", PlayerUpgradeItemDictionary);
        v("FarmUpgradeItemDictionary", FarmUpgradeItemDictionary);
        v("PrototypeLabUpgradeItemDictionary", PrototypeLabUpgradeItemDictionary);
    }

    // Null when the table has no row.
    const UpgradeItemData* GetUpgradeItemData(PlayerUpgradeType kind) const {
        // The pointer is borrowed from the dictionary: use it while the asset lives and the
        // dictionary is unchanged.
        return PlayerUpgradeItemDictionary.Find(kind);
    }
    const UpgradeItemData* GetUpgradeItemData(FarmUpgradeType kind) const {
        return FarmUpgradeItemDictionary.Find(kind);
    }
    const UpgradeItemData* GetUpgradeItemData(PrototypeLabUpgradeType kind) const {
        return PrototypeLabUpgradeItemDictionary.Find(kind);
    }
    // The lab row's title in the saved language; empty without a row.
    std::string GetUpgradeItemTitle(PrototypeLabUpgradeType kind, const HoplinGameDataAsset& texts) const;
};

using UpgradeItemData = UpgradeItemAsset::UpgradeItemData;
using UpgradeConditionData = UpgradeItemAsset::UpgradeConditionData;
