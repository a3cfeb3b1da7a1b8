/*
 * Gives each buff a fixed number and lists the names once more for the macro. The numbers have
 * wide gaps, so they serve as keys, as in BuffAsset's table, and not as array indexes. A fresh
 * BuffData carries None.
 */
#pragma once

#include "engine/reflect/EnumNames.h"

// The buff identifiers, reachable as BuffAsset::BuffType. They are stored in the save file's
// buff records, so their numbers are fixed; they live apart from the table so that records in
// other folders can name a buff without it.
struct BuffTypes {
    enum class BuffType : int {
        None = 0,
        // The row check in BuffAsset.cpp refuses a row for this id when its third value is -1 or
        // lower.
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
        // From here the numbers run without a gap to 90027, in groups of three ordered T1, T2, T3.
        // Counting groups from 0, each starts at 90001 + 3 * group: EquipmentSlotT1 opens group 2
        // and gets 90007. A fourth tier would find the next number taken, except after the last
        // group.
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
    // The macro list holds names without numbers, so a new buff needs an entry both above and
    // here.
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
};
