/*
 * Keeps one slot per concern, each pairing a built-in default with an optional installed
 * replacement. The getters return the replacement when there is one and the default otherwise,
 * while the installers only swap a pointer. The slots belong to the program, not to a character,
 * so an installation affects every caller. The defaults that need more than a constant answer are
 * also defined here.
 */
#include "player/PlayerConcerns.h"

#include "engine/core/Singleton.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/UIGame.h"

namespace PlayerConcerns {

namespace {

constexpr float kMoveSpeedUnit = 17.0f;

// Get can return a reference without a null check because the fallback lives inside the slot. The
// installed object is not owned and is never deleted here.
template <class Concern>
struct Slot {
    Concern fallback;
    Concern* installed = nullptr;
    Concern& Get() { return installed ? *installed : fallback; }
};

Slot<Zapper> zapperSlot;
Slot<Cargo> cargoSlot;
Slot<Stats> statsSlot;
Slot<Buffs> buffsSlot;
Slot<Health> healthSlot;
Slot<Experience> experienceSlot;
Slot<Missions> missionsSlot;
Slot<Panels> panelsSlot;
Slot<Wardrobe> wardrobeSlot;

}  // namespace

float Stats::MoveSpeed(const PlayerController& /*player*/) const {
    float baseMoveSpeed = 1.0f;
    const SaveGameController* save = SaveGameController::Instance();
    const AssetController* assets = AssetController::Instance();
    if (save && assets) {
        const auto& table = assets->HoplinGameDataAsset.PlayerStatDictionary;
        const auto level = static_cast<HoplinGameDataAsset::LevelType>(save->SaveGameData().PlayerLevel);
        // A level without a row leaves the base speed at 1, so the character can still walk.
        if (const PlayerStatData* row = table.Find(level))
            baseMoveSpeed = row->MoveSpeed;
    }
    return baseMoveSpeed * kMoveSpeedUnit;
}

float Health::CurrentHealth(const PlayerController& player) const {
    // Asks through GetStats so that an installed Stats decides the maximum even while health
    // itself is the default.
    return GetStats().MaxHealth(player);
}

void Health::UpdateAnimator(PlayerController& player) {
    engine::Animator* animator = player.PlayerAnimator();
    if (!animator)
        return;
    const engine::Rigidbody2D* body = player.Rigidbody();
    // Uses the body's real velocity, so being pushed also plays as movement, not just joystick
    // walking.
    animator->SetFloat("MoveSpeed", body ? body->Velocity().Magnitude() : 0.0f);
    animator->SetBool("IsSleeping", player.ShowSleepAnimation());
}

UITypes::UIType Panels::ActivePanel() const {
    const UIGame* game = UIGame::Instance();
    return game && game->IsDisplayed() ? UITypes::UIType::Game : UITypes::UIType::Display;
}

// Fetch the reference again when needed rather than storing it, since a later install makes a
// stored one stale.
Zapper& GetZapper() {
    return zapperSlot.Get();
}
Cargo& GetCargo() {
    return cargoSlot.Get();
}
Stats& GetStats() {
    return statsSlot.Get();
}
Buffs& GetBuffs() {
    return buffsSlot.Get();
}
Health& GetHealth() {
    return healthSlot.Get();
}
Experience& GetExperience() {
    return experienceSlot.Get();
}
Missions& GetMissions() {
    return missionsSlot.Get();
}
Panels& GetPanels() {
    return panelsSlot.Get();
}
Wardrobe& GetWardrobe() {
    return wardrobeSlot.Get();
}

// An install replaces the previous object without freeing or notifying it.
void InstallZapper(Zapper* zapper) {
    zapperSlot.installed = zapper;
}
void InstallCargo(Cargo* cargo) {
    cargoSlot.installed = cargo;
}
void InstallStats(Stats* stats) {
    statsSlot.installed = stats;
}
void InstallBuffs(Buffs* buffs) {
    buffsSlot.installed = buffs;
}
void InstallHealth(Health* health) {
    healthSlot.installed = health;
}
void InstallExperience(Experience* experience) {
    experienceSlot.installed = experience;
}
void InstallMissions(Missions* missions) {
    missionsSlot.installed = missions;
}
void InstallPanels(Panels* panels) {
    panelsSlot.installed = panels;
}
void InstallWardrobe(Wardrobe* wardrobe) {
    wardrobeSlot.installed = wardrobe;
}

// Only the pointers are cleared; the owners still have to free their objects. A new slot needs its
// own line here.
void ResetAll() {
    InstallZapper(nullptr);
    InstallCargo(nullptr);
    InstallStats(nullptr);
    InstallBuffs(nullptr);
    InstallHealth(nullptr);
    InstallExperience(nullptr);
    InstallMissions(nullptr);
    InstallPanels(nullptr);
    InstallWardrobe(nullptr);
}

}  // namespace PlayerConcerns
