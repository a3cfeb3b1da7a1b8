#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/data/SpriteAsset.h"

struct BuffDataConverter;

// The buff table. The buff identifiers are stored in the save file's buff records, so their
// numbers are fixed.
class BuffAsset {
public:
    enum class BuffType : int {
        None = 0,
        SleepBeamPowerUp = 1001,
        SummonTerminatorAD = 2001,
        SummonTerminatorP = 2002,
        SummonNanoFire = 2003,
        SummonNanoIce = 2004,
        TerminatorStun = 3001,
        SpeedyBoots = 5001,
        DiscoParty = 9001,
        NoAd = 10001,
        PLabCompleteUpgrade = 10002,
        EquipmentSpeedT1 = 90001,
        EquipmentSpeedT2 = 90002,
        EquipmentSpeedT3 = 90003,
        EquipmentZapPowerT1 = 90004,
        EquipmentZapPowerT2 = 90005,
        EquipmentZapPowerT3 = 90006,
        EquipmentSlotT1 = 90007,
        EquipmentSlotT2 = 90008,
        EquipmentSlotT3 = 90009,
        EquipmentHealthT1 = 90010,
        EquipmentHealthT2 = 90011,
        EquipmentHealthT3 = 90012,
        EquipmentHealthRegenT1 = 90013,
        EquipmentHealthRegenT2 = 90014,
        EquipmentHealthRegenT3 = 90015,
        EquipmentZapRadiusT1 = 90016,
        EquipmentZapRadiusT2 = 90017,
        EquipmentZapRadiusT3 = 90018,
        EquipmentSideZapCountT1 = 90019,
        EquipmentSideZapCountT2 = 90020,
        EquipmentSideZapCountT3 = 90021,
        EquipmentSideZapPowerT1 = 90022,
        EquipmentSideZapPowerT2 = 90023,
        EquipmentSideZapPowerT3 = 90024,
        EquipmentStunT1 = 90025,
        EquipmentStunT2 = 90026,
        EquipmentStunT3 = 90027,
    };
    HOPLIN_NESTED_ENUM(BuffType, None, SleepBeamPowerUp, SummonTerminatorAD, SummonTerminatorP,
                       SummonNanoFire, SummonNanoIce, TerminatorStun, SpeedyBoots, DiscoParty, NoAd,
                       PLabCompleteUpgrade, EquipmentSpeedT1, EquipmentSpeedT2, EquipmentSpeedT3,
                       EquipmentZapPowerT1, EquipmentZapPowerT2, EquipmentZapPowerT3, EquipmentSlotT1,
                       EquipmentSlotT2, EquipmentSlotT3, EquipmentHealthT1, EquipmentHealthT2,
                       EquipmentHealthT3, EquipmentHealthRegenT1, EquipmentHealthRegenT2,
                       EquipmentHealthRegenT3, EquipmentZapRadiusT1, EquipmentZapRadiusT2,
                       EquipmentZapRadiusT3, EquipmentSideZapCountT1, EquipmentSideZapCountT2,
                       EquipmentSideZapCountT3, EquipmentSideZapPowerT1, EquipmentSideZapPowerT2,
                       EquipmentSideZapPowerT3, EquipmentStunT1, EquipmentStunT2, EquipmentStunT3)

    // The definition of one buff. Declared here so that the table can hold it and the buff id
    // stays its key; the player's buff runtime reads it as BuffData.
    struct BuffData {
        BuffAsset::BuffType BuffType = BuffAsset::BuffType::None;
        int NameId = 0;
        int DescId = 0;
        // Seconds; -1 is permanent.
        float Duration = 0.0f;
        // The time runs on the wall clock, also while the game is closed.
        bool OffGameCountDown = false;
        std::vector<float> Values;
        bool ShowOnBuffUI = false;
        // The record stays in the player's list after the buff ends.
        bool PermanentShowBuff = false;
        int ShowPriority = 0;
        SpriteAsset::SpriteListType BuffSpriteType = SpriteAsset::SpriteListType::LaserTransmitter;

        // 0 outside the list.
        float GetValue(int index) const {
            return index >= 0 && index < static_cast<int>(Values.size())
                       ? Values[static_cast<std::size_t>(index)]
                       : 0.0f;
        }

        template <class V>
        void Fields(V& v) {
            v("BuffType", BuffType);
            v("NameId", NameId);
            v("DescId", DescId);
            v("Duration", Duration);
            v("OffGameCountDown", OffGameCountDown);
            v("Values", Values);
            v("ShowOnBuffUI", ShowOnBuffUI);
            v("PermanentShowBuff", PermanentShowBuff);
            v("ShowPriority", ShowPriority);
            v("BuffSpriteType", BuffSpriteType);
        }
    };

    using BuffTable = OrderedDictionary<BuffType, BuffData>;

    BuffTable BuffDictionary;

    template <class V>
    void Fields(V& v) {
        v("BuffDictionary", BuffDictionary);
    }

    // Null when the table has no row for the buff.
    const BuffData* GetBuff(BuffType id) const { return BuffDictionary.Find(id); }

    // Refreshes the table from the remote buff rows: rows are updated in place or added, and the
    // display fields the text does not carry keep their values.
    void UpdateData(const std::vector<BuffDataConverter>& rows);
    // The table UpdateData would leave, without touching this one.
    BuffTable UpdatedTable(const std::vector<BuffDataConverter>& rows) const;

    // "10%, 0.5" gives 0.1 and 0.5; a piece that does not read gives 0 and is logged.
    static std::vector<float> ParseValues(std::string_view text);
};
