#include "player/Buffs/BuffActions.h"

#include <cmath>

#include "player/Buffs/PlayerBuffs.h"
#include "player/SleepBeamUIView.h"
#include "player/Stats/PlayerStats.h"
#include "world/RoomController.h"

namespace BuffActions {
namespace {

using BuffType = BuffTypes::BuffType;

enum class StatBoost { None, Speed, Slot, SideZapPower };

StatBoost BoostOf(BuffType type) {
    switch (type) {
        case BuffType::SpeedyBoots:
        case BuffType::EquipmentSpeedT1:
        case BuffType::EquipmentSpeedT2:
        case BuffType::EquipmentSpeedT3:
            return StatBoost::Speed;
        case BuffType::EquipmentSlotT1:
        case BuffType::EquipmentSlotT2:
        case BuffType::EquipmentSlotT3:
            return StatBoost::Slot;
        case BuffType::EquipmentSideZapPowerT1:
        case BuffType::EquipmentSideZapPowerT2:
        case BuffType::EquipmentSideZapPowerT3:
            return StatBoost::SideZapPower;
        default:
            return StatBoost::None;
    }
}

void StartBoost(PlayerStats& stats, BuffType type, float value) {
    switch (BoostOf(type)) {
        case StatBoost::Speed:
            stats.AddSpeedMultiplier(type, value);
            break;
        case StatBoost::Slot:
            stats.AddSlotExtra(type, static_cast<int>(std::floor(value)));
            break;
        case StatBoost::SideZapPower:
            stats.AddSideZapPowerMultiplier(type, value);
            break;
        case StatBoost::None:
            break;
    }
}

void EndBoost(PlayerStats& stats, BuffType type) {
    switch (BoostOf(type)) {
        case StatBoost::Speed:
            stats.RemoveSpeedMultiplier(type);
            break;
        case StatBoost::Slot:
            stats.RemoveSlotExtra(type);
            break;
        case StatBoost::SideZapPower:
            stats.RemoveSideZapPowerMultiplier(type);
            break;
        case StatBoost::None:
            break;
    }
}

void SetSleepBeamBoostLook(PlayerBuffs& buffs, bool boosted) {
    if (SleepBeamUIView* button = buffs._sleepBeamUIView.Get())
        button->SetBuff(boosted);
}

}  // namespace

void Start(PlayerBuffs& buffs, BuffType type) {
    switch (type) {
        case BuffType::SleepBeamPowerUp:
            SetSleepBeamBoostLook(buffs, true);
            return;
        case BuffType::SummonTerminatorP:
            // Owning the terminator for good makes its timed rental pointless.
            buffs.ForceRemoveBuff(BuffType::SummonTerminatorAD, false);
            return;
        case BuffType::DiscoParty:
            if (RoomController* rooms = RoomController::Instance())
                rooms->AddEnemiesItemDropMultiplier(type, buffs.GetBuffValue(type, 0));
            if (PlayerStats* stats = PlayerStats::Instance())
                stats->AddSpeedMultiplier(type, buffs.GetBuffValue(type, 1));
            return;
        default:
            if (PlayerStats* stats = PlayerStats::Instance())
                StartBoost(*stats, type, buffs.GetBuffValue(type, 0));
            return;
    }
}

void End(PlayerBuffs& buffs, BuffType type) {
    switch (type) {
        case BuffType::SleepBeamPowerUp:
            SetSleepBeamBoostLook(buffs, false);
            return;
        case BuffType::DiscoParty:
            if (RoomController* rooms = RoomController::Instance())
                rooms->RemoveEnemiesItemDropMultiplier(type);
            if (PlayerStats* stats = PlayerStats::Instance())
                stats->RemoveSpeedMultiplier(type);
            return;
        default:
            if (PlayerStats* stats = PlayerStats::Instance())
                EndBoost(*stats, type);
            return;
    }
}

}  // namespace BuffActions
