/*
 * Combines the stat layers and running buffs into final values, computed afresh on each call, so a
 * changed layer or buff shows in the next read. The Final methods add the layers, and the
 * shorter-named ones apply buffs and unit factors on top. Layers add up instead of multiplying
 * each other.
 */
#pragma once

#include "player/Stats/BuffStatRegistry.h"
#include "player/Stats/StatLayer.h"

// The character's numbers: three table layers (base row of the level, bought upgrades, the
// lab) and the buffs in force, with the values the rest of the game reads. Distances and
// speeds are table values times 17 (world units).
class PlayerStatSheet {
public:
    static constexpr float kWorldUnitsPerStat = 17.0f;
    static constexpr float kHealthPerStat = 100.0f;
    static constexpr float kSideZapShare = 0.6f;

    StatLayer Base;
    StatLayer Upgrade;
    LabStatLayer Lab;
    BuffStatRegistry<float> SpeedMultiplier;
    BuffStatRegistry<float> SideZapPowerMultiplier;
    BuffStatRegistry<int> SlotExtra;

    // Buffs add to a neutral 1: lending 0.25 and 0.5 gives 1.75, and no buffs give 1.
    float BuffSpeedMultiplier() const { return 1.0f + SpeedMultiplier.Sum(); }
    float BuffSideZapPowerMultiplier() const { return 1.0f + SideZapPowerMultiplier.Sum(); }
    int BuffExtraSlot() const { return SlotExtra.Sum(); }

    // The sums of the layers, unscaled and without buffs.
    float FinalMaxHealthMultiplier() const { return Base.Health + Upgrade.Health; }
    float FinalHealthRegenMultiplier() const { return Base.HealthRegen + Upgrade.HealthRegen; }
    // Movement is the one Final sum that includes the lab layer; the lab's other share goes into
    // MaxSlotCapacity.
    float FinalMoveSpeedMultiplier() const { return Base.MoveSpeed + Upgrade.MoveSpeed + Lab.MoveSpeed; }
    float FinalZapStrengthMultiplier() const { return Base.ZapStrength + Upgrade.ZapStrength; }
    float FinalZapRadiusMultiplier() const { return Base.ZapRadius + Upgrade.ZapRadius; }
    int FinalSideZapper() const { return Base.SideZapper + Upgrade.SideZapper; }
    float FinalPullStrengthMultiplier() const { return Base.PullStrength + Upgrade.PullStrength; }
    float FinalRepairStrengthMultiplier() const { return Base.RepairStrength + Upgrade.RepairStrength; }
    float FinalPrimaryBeamMultiplier() const {
        return Base.PrimaryBeamMultiplier + Upgrade.PrimaryBeamMultiplier;
    }
    float FinalSideZapStrength() const { return Base.SideZapStrength + Upgrade.SideZapStrength; }
    float FinalSleepBeamMultiplier() const { return Base.SleepBeamMultiplier + Upgrade.SleepBeamMultiplier; }

    // A base of 0.5 and an upgrade of 1.0 give 1.5, which is 150 health.
    float MaxHealth() const { return FinalMaxHealthMultiplier() * kHealthPerStat; }
    float HealthRegenSpeed() const { return FinalHealthRegenMultiplier(); }
    float MoveSpeed() const {
        // With layers summing to 3 and a buff of 0.5, the speed is 1.5 * 3 * 17 = 76.5.
        return BuffSpeedMultiplier() * FinalMoveSpeedMultiplier() * kWorldUnitsPerStat;
    }
    int MaxSlotCapacity() const {
        // Slots are whole numbers added directly, so a buff lends a count here and not a factor.
        return Base.SlotCapacity + Upgrade.SlotCapacity + Lab.SlotCapacity + BuffExtraSlot();
    }
    float ZapStrength() const { return FinalZapStrengthMultiplier(); }
    float ZapRadius() const { return FinalZapRadiusMultiplier() * kWorldUnitsPerStat; }
    int SideZapper() const { return FinalSideZapper(); }
    float SideZapStrength() const {
        // A strength of 10 with a buff of 0.5 gives 10 * 1.5 * 0.6 = 9, while SideBeamStrength
        // returns the plain 10.
        return BuffSideZapPowerMultiplier() * FinalSideZapStrength() * kSideZapShare;
    }
    float SideBeamStrength() const { return FinalSideZapStrength(); }
    float PullStrength() const { return FinalPullStrengthMultiplier(); }
    float RepairStrength() const { return FinalRepairStrengthMultiplier(); }
    // The layers hold only the bonus here: a sum of 0.25 becomes a factor of 1.25, and 0 leaves
    // the beam unchanged.
    float PrimaryBeamMultiplier() const { return FinalPrimaryBeamMultiplier() + 1.0f; }
    float SleepBeamMultiplier() const { return FinalSleepBeamMultiplier(); }
};
