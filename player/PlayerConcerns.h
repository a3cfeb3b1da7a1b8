#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/data/EquipmentTypes.h"
#include "economy/data/PartsCollectableTypes.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/data/BuffTypes.h"
#include "ui/data/UICustomInfoTypes.h"
#include "ui/data/UITutorialTypes.h"
#include "ui/data/UITypes.h"

class PlayerController;
class EnemyView;
class WorldObjectView;
struct Currency;

// What the character asks of the subsystems that own its other concerns: zapper, cargo, stats,
// buffs, health and sleep, level, missions, the equipment table and the panel stack. Each interface has a
// sound default (no targets, no cargo, base stats, no buffs, full health, no missions, the game panel
// showing), and the subsystem that owns the concern installs its own implementation with
// PlayerConcerns::Install... so the player's fixed order of work stays in one place.
namespace PlayerConcerns {

// The target scan and the beams.
class Zapper {
public:
    virtual ~Zapper() = default;
    virtual void ScanTargets(PlayerController& /*player*/) {}
    // True while any of the four beam target lists has an entry.
    virtual bool HasTargets(const PlayerController& /*player*/) const { return false; }
    virtual void TriggerZap(PlayerController& /*player*/) {}
    virtual void UpdateZapperAppearance(PlayerController& /*player*/) {}
    virtual void UpdateZapRadiusIndicator(PlayerController& /*player*/) {}
    // The tutorial device fits the zapper's parts one by one.
    virtual void InstallZapCapacityBucket(PlayerController& /*player*/) {}
    virtual void InstallZapLaser(PlayerController& /*player*/) {}
    virtual void InstallZapLaserTransmitter(PlayerController& /*player*/) {}
    // The first primary target, or null.
    virtual EnemyView* GetPrimaryTarget(const PlayerController& /*player*/) const { return nullptr; }
};

// The cargo slots, the pickup scan and the capacity bar.
class Cargo {
public:
    virtual ~Cargo() = default;
    virtual void CheckDropItems(PlayerController& /*player*/) {}
    virtual void LoadCargo(PlayerController& /*player*/) {}
    virtual void UpdatePlayerCapacityBarUI(PlayerController& /*player*/) {}
    // The world object area (furnace, switch, ...) the character stands in: the first one entered
    // is claimed, and only the claimed one releases the claim.
    virtual void SetInteractWorldObject(PlayerController& /*player*/, WorldObjectView* /*objectView*/,
                                        bool /*interacting*/) {}
    virtual bool IsInteracting(const PlayerController& /*player*/) const { return false; }
    // Carried pieces (one slot each, whatever their amount).
    virtual int InSlotPartsCount(const PlayerController& /*player*/) const { return 0; }
    // Banks the currencies into the wallet with the side effects of a banking.
    virtual void SaveCurrency(PlayerController& /*player*/, const std::vector<Currency>& /*currencies*/,
                              PartsCollectableTypes::CollectableSourceType /*source*/) {}
    // Banks the currencies after `delay` seconds of game time, then runs `onComplete` (the bots'
    // unload at a furnace). The default has no cargo to bank into and only completes.
    virtual void PlayerCollectCurrency(PlayerController& /*player*/, float /*delay*/,
                                       const std::vector<Currency>& /*currencies*/,
                                       PartsCollectableTypes::CollectableSourceType /*source*/,
                                       std::function<void()> onComplete) {
        if (onComplete)
            onComplete();
    }
    // A furnace's area raises the unload of the whole cargo.
    virtual void UnloadParts(PlayerController& /*player*/, WorldObjectView* /*objectView*/) {}
    // The hint line above the character, closed for a while after each hint unless interrupted.
    virtual void ShowHint(PlayerController& /*player*/, int /*hintMessageId*/,
                          const std::string& /*gradientPreset*/, bool /*interruptCurrentMessage*/,
                          bool /*weak*/) {}
    // The same line with a text of its own rather than a text id (developer messages).
    virtual void ShowHintText(PlayerController& /*player*/, const std::string& /*text*/,
                              const std::string& /*gradientPreset*/, bool /*interruptCurrentMessage*/,
                              bool /*weak*/) {}
    // A knock-out loses the carried pieces, all but the diamonds.
    virtual void DropCargoOnDeath(PlayerController& /*player*/) {}
};

// Base, upgrade and lab stats.
class Stats {
public:
    virtual ~Stats() = default;
    virtual void LoadStats(PlayerController& /*player*/) {}
    // World units per second. The default is the base move speed of the saved player level
    // (1 when the tables have no row), times 17.
    virtual float MoveSpeed(const PlayerController& player) const;
    // The defaults are the character of a new game without upgrades.
    virtual int MaxSlotCapacity(const PlayerController& /*player*/) const { return 5; }
    // World units.
    virtual float ZapRadius(const PlayerController& /*player*/) const { return 17.0f; }
    virtual float ZapStrength(const PlayerController& /*player*/) const { return 1.0f; }
    virtual float PrimaryBeamMultiplier(const PlayerController& /*player*/) const { return 1.0f; }
    virtual float MaxHealth(const PlayerController& /*player*/) const { return 100.0f; }
    virtual float HealthRegenSpeed(const PlayerController& /*player*/) const { return 0.0f; }
    // Side beams and their strength per hit, the sleep beams' factor, pull and repair strength.
    virtual int SideZapper(const PlayerController& /*player*/) const { return 0; }
    virtual float SideZapStrength(const PlayerController& /*player*/) const { return 0.0f; }
    virtual float SleepBeamMultiplier(const PlayerController& /*player*/) const { return 0.0f; }
    virtual float PullStrength(const PlayerController& /*player*/) const { return 1.0f; }
    virtual float RepairStrength(const PlayerController& /*player*/) const { return 1.0f; }
};

// The buff runtime.
class Buffs {
public:
    virtual ~Buffs() = default;
    virtual void LoadBuff(PlayerController& /*player*/) {}
    virtual void UpdateBuff(PlayerController& /*player*/) {}
    virtual bool BuffIsActive(BuffTypes::BuffType /*type*/) const { return false; }
    virtual void AddBuff(PlayerController& /*player*/, BuffTypes::BuffType /*type*/) {}
    virtual void RemoveBuff(PlayerController& /*player*/, BuffTypes::BuffType /*type*/) {}
    // That value of the player's record of the buff; 0 without a record.
    virtual float GetBuffValue(BuffTypes::BuffType /*type*/, int /*index*/) const { return 0.0f; }
    // Seconds left of the player's first record of the buff: 0 without a record or once ended,
    // -1 for a permanent buff.
    virtual float GetRemainDuration(BuffTypes::BuffType /*type*/) const { return 0.0f; }
};

// Health, regeneration, sleep and the animator's state.
class Health {
public:
    virtual ~Health() = default;
    virtual void LoadHealth(PlayerController& /*player*/) {}
    virtual void Regenerate(PlayerController& /*player*/) {}
    // The default feeds "MoveSpeed" and "IsSleeping" so that walking and the intro's sleeping
    // pose show.
    virtual void UpdateAnimator(PlayerController& player);
    virtual void UpdateSleepBeamButton(PlayerController& /*player*/) {}
    virtual void CameraZoomCheck(PlayerController& /*player*/) {}
    // Damage from enemies' melee blows and missiles.
    virtual void TakeDamage(PlayerController& /*player*/, float /*amount*/) {}
    virtual void RestoreHealth(PlayerController& /*player*/, float /*amount*/) {}
    // The default is always at full health.
    virtual float CurrentHealth(const PlayerController& player) const;
    virtual bool IsSleeping(const PlayerController& /*player*/) const { return false; }
};

// Level and experience.
class Experience {
public:
    virtual ~Experience() = default;
    virtual void UpdateExpBar(PlayerController& /*player*/) {}
    // Levels up at most once per call.
    virtual void AddExperience(PlayerController& /*player*/, int /*addedExp*/) {}
    // A floating text over the world; nothing shows without a label to take.
    virtual void ShowPopUpLabel(PlayerController& /*player*/, const std::string& /*text*/,
                                engine::Vector3 /*position*/, float /*delayTime*/,
                                bool /*enableRandomOffsetPosition*/) {}
};

// Mission objectives the character reports.
class Missions {
public:
    virtual ~Missions() = default;
    virtual void CheckAndAddObjective(engine::Vector2 /*playerPosition*/) {}
    // Re-tests the current missions after the level or an upgrade changed.
    virtual void CheckCurrentMissionCompletion() {}
};

// The equipment table's looks.
class Wardrobe {
public:
    virtual ~Wardrobe() = default;
    // The item's sprite list (sprite 0 for its slot, sprite 1 of a body item for the tail);
    // null when the table has no row for it. The default knows no items.
    virtual const std::vector<std::string>* EquipmentSprite(EquipmentTypes::EquipmentID /*id*/) const {
        return nullptr;
    }
};

// The panel stack, as the character and the joystick see it.
class Panels {
public:
    virtual ~Panels() = default;
    // The default: the game panel while the game HUD is displayed, else the display panel.
    virtual UITypes::UIType ActivePanel() const;
    virtual UITutorialTypes::TutorialType ActiveTutorialType() const {
        return UITutorialTypes::TutorialType::Static;
    }
    // Fills the custom info dialog and opens it; the default has no dialog to open.
    virtual void DisplayCustomInfo(int /*titleTextId*/, int /*subtitleTextId*/, int /*contentTextId*/,
                                   int /*video: a SpriteAsset::VideoType number*/,
                                   UICustomInfoTypes::ConfirmButtonType /*button*/) {}
};

Zapper& GetZapper();
Cargo& GetCargo();
Stats& GetStats();
Buffs& GetBuffs();
Health& GetHealth();
Experience& GetExperience();
Missions& GetMissions();
Panels& GetPanels();
Wardrobe& GetWardrobe();

// Null puts the default back. The installer keeps the object alive while installed.
void InstallZapper(Zapper* zapper);
void InstallCargo(Cargo* cargo);
void InstallStats(Stats* stats);
void InstallBuffs(Buffs* buffs);
void InstallHealth(Health* health);
void InstallExperience(Experience* experience);
void InstallMissions(Missions* missions);
void InstallPanels(Panels* panels);
void InstallWardrobe(Wardrobe* wardrobe);
// Every default back (tests).
void ResetAll();

}  // namespace PlayerConcerns
