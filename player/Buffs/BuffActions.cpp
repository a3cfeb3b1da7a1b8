/*
 * Turns the start or end of a buff into changes to the player's stats, the room and the buff
 * buttons. PlayerBuffs calls Start and End with a buff type; a few types have their own case, and
 * the rest go through BoostOf, which sorts them into speed, slot or side-zap boosts or none.
 * Effects are stored under the buff's type, so End can take them away without knowing their value.
 * No state is kept here, and End can run without an earlier Start in the same session, as when a
 * loaded record has already run out.
 */
#include "player/Buffs/BuffActions.h"

#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "foundation/assets/AssetController.h"
#include "player/Buffs/PlayerBuffs.h"
#include "player/SleepBeamUIView.h"
#include "player/Stats/PlayerStats.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "world/rooms/RoomController.h"

namespace BuffActions {
namespace {

using BuffType = BuffTypes::BuffType;

// Tells StartBoost and EndBoost which stat to touch. Both go through BoostOf, so a type added
// there is applied and removed alike.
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
        // DiscoParty lands here too, although it changes speed: Start and End handle it in a case
        // of its own.
        default:
            return StatBoost::None;
    }
}

// Each tier is added under its own type, so T1 and T2 of the same boost are separate entries and
// ending one leaves the other.
void StartBoost(PlayerStats& stats, BuffType type, float value) {
    switch (BoostOf(type)) {
        case StatBoost::Speed:
            stats.AddSpeedMultiplier(type, value);
            break;
        case StatBoost::Slot:
            // Slots are whole, so the table's value is rounded down: 2.9 adds 2 slots.
            stats.AddSlotExtra(type, static_cast<int>(std::floor(value)));
            break;
        case StatBoost::SideZapPower:
            stats.AddSideZapPowerMultiplier(type, value);
            break;
        case StatBoost::None:
            break;
    }
}

// Takes no value, because by the time a buff ends its record may be erased or marked ended, and
// GetBuffValue would then give 0.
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

// "Tap to activate", under a buff button whose buff has run out.
constexpr int kTapToActivateTextId = 505;

// Null without a room controller; BindButton and the callers in End accept that.
BuffUIButtonView* SleepBeamBuffButton() {
    const RoomController* rooms = RoomController::Instance();
    return rooms ? rooms->GetSleepBeamBuff() : nullptr;
}

BuffUIButtonView* DiscoBuffButton() {
    const RoomController* rooms = RoomController::Instance();
    return rooms ? rooms->GetDiscoBuff() : nullptr;
}

// The button counts the running buff down and keeps still.
void BindButton(BuffUIButtonView* button, BuffType type) {
    if (!button)
        return;
    button->SetBuff(type);
    button->EnableJiggle(false);
    button->StopJiggleLoop();
}

// The ended disco party's button stays, jiggling, and a tap offers a new party.
void OfferNewDiscoParty(BuffUIButtonView* button) {
    if (!button)
        return;
    // Shown explicitly, since after a load the party may have ended without BindButton having run
    // in this session.
    button->ShowBuff(true);
    if (const AssetController* assets = RequireInstance<AssetController>("the disco button's label"))
        button->SetText(assets->HoplinGameDataAsset.GetText(kTapToActivateTextId));
    button->EnableJiggle(true);
    button->StartJiggleLoop();
    // Captures nothing and looks the controller up when tapped, so the button holds no pointer to
    // a room controller that may be gone by then.
    button->SetOnClickEvent([] {
        if (RoomController* rooms =
                RequireInstance<RoomController>("starting the disco party from its button"))
            rooms->OnClickStartDiscoParty();
    });
}

}  // namespace

// The record has to be in the list and running before this is called, as the values are read back
// through GetBuffValue, which gives 0 otherwise.
void Start(PlayerBuffs& buffs, BuffType type) {
    switch (type) {
        case BuffType::SleepBeamPowerUp:
            BindButton(SleepBeamBuffButton(), type);
            SetSleepBeamBoostLook(buffs, true);
            return;
        case BuffType::SummonTerminatorP:
            // Owning the terminator for good makes its timed rental pointless.
            buffs.ForceRemoveBuff(BuffType::SummonTerminatorAD, false);
            return;
        case BuffType::DiscoParty:
            BindButton(DiscoBuffButton(), type);
            if (RoomController* rooms = RequireInstance<RoomController>("the disco party's drops and look")) {
                // The party uses two values of its table entry: index 0 multiplies the enemies'
                // drops, index 1 the player's speed.
                rooms->AddEnemiesItemDropMultiplier(type, buffs.GetBuffValue(type, 0));
                rooms->UpdateDiscoAppearance(true, true);
            }
            // Separate from the room's part, so the speed still applies when there is no room
            // controller.
            if (PlayerStats* stats = RequireInstance<PlayerStats>("the disco party's speed"))
                stats->AddSpeedMultiplier(type, buffs.GetBuffValue(type, 1));
            return;
        default:
            if (PlayerStats* stats = RequireInstance<PlayerStats>("a boost buff's effect"))
                StartBoost(*stats, type, buffs.GetBuffValue(type, 0));
            return;
    }
}

void End(PlayerBuffs& buffs, BuffType type) {
    switch (type) {
        case BuffType::SleepBeamPowerUp:
            SetSleepBeamBoostLook(buffs, false);
            if (BuffUIButtonView* button = SleepBeamBuffButton())
                button->ShowBuff(false);
            return;
        case BuffType::DiscoParty:
            if (RoomController* rooms =
                    RequireInstance<RoomController>("the end of the disco party's drops and look")) {
                rooms->UpdateDiscoAppearance(false, false);
                rooms->RemoveEnemiesItemDropMultiplier(type);
            }
            // Unlike the sleep beam's button, which is hidden at the end, this one stays as the
            // way to start again.
            OfferNewDiscoParty(DiscoBuffButton());
            if (PlayerStats* stats = RequireInstance<PlayerStats>("the end of the disco party's speed"))
                stats->RemoveSpeedMultiplier(type);
            return;
        default:
            // SummonTerminatorP also ends here, where BoostOf gives None and nothing is undone;
            // the rental removed at its start does not come back.
            if (PlayerStats* stats = RequireInstance<PlayerStats>("the end of a boost buff"))
                EndBoost(*stats, type);
            return;
    }
}

}  // namespace BuffActions
