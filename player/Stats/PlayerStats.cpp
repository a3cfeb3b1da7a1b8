/*
 * Keeps the character's stat sheet loaded from the game data and the save, and answers the stats
 * concern from it. The three layers and the buff registries are written here, while
 * PlayerStatSheet turns them into the numbers callers see. Questions about levels, conditions and
 * prices bypass the sheet: they look up the save and asset controllers on the spot, hand them to
 * the upgrade helpers, and give a fallback answer when one they need is absent. A finished lab
 * upgrade is written to the save first, and the lab layer is then read back from it.
 */
#include "player/Stats/PlayerStats.h"

#include <cstdio>

#include "economy/Upgrades/UpgradeConditions.h"
#include "economy/Upgrades/UpgradeCosts.h"
#include "economy/Upgrades/UpgradeRecommendation.h"
#include "economy/data/Currency.h"
#include "engine/core/Transform.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "player/Stats/PlayerStatTables.h"
#include "player/Stats/PrototypeLabStats.h"

HOPLIN_REGISTER_COMPONENT(PlayerStats);

namespace {

using Kind = HoplinGameDataKeys::PlayerUpgradeType;
using FarmKind = HoplinGameDataKeys::FarmUpgradeType;
using LabKind = HoplinGameDataKeys::PrototypeLabUpgradeType;

// Points into the save controller's own data, so later level changes show through it. Callers look
// it up again rather than keep it, because the controller may not exist yet or may be gone.
const SaveGameData* SavedData() {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

const AssetController* Assets() {
    return AssetController::Instance();
}

// These three overloads let the GetPlayerUpgradeMaxLevel template pick the right table from the
// enum type at compile time; a further upgrade enum needs its own overload here.
HoplinGameDataKeys::LevelType MaxLevelOf(const HoplinGameDataAsset& tables, Kind kind) {
    return tables.GetPlayerUpgradeMaxLevel(kind);
}
HoplinGameDataKeys::LevelType MaxLevelOf(const HoplinGameDataAsset& tables, FarmKind kind) {
    return tables.GetFarmUpgradeMaxLevel(kind);
}
HoplinGameDataKeys::LevelType MaxLevelOf(const HoplinGameDataAsset& tables, LabKind kind) {
    return tables.GetPrototypeUpgradeMaxLevel(kind);
}

}  // namespace

// A second instance fails the claim and leaves installed_ false, so its OnDestroy does not take
// the stats concern away from the first one.
void PlayerStats::Awake() {
    if (!ClaimInstance())
        return;
    PlayerConcerns::InstallStats(this);
    installed_ = true;
}

void PlayerStats::OnDestroy() {
    if (installed_)
        PlayerConcerns::InstallStats(nullptr);
    installed_ = false;
}

// --- The stats concern ------------------------------------------------------------------------

void PlayerStats::LoadStats(PlayerController& /*player*/) {
    // The lab layer comes last because loading it also notifies the robots' listeners, which then
    // run with the other two layers already in place.
    LoadBaseStat();
    LoadUpgradeStat();
    LoadPrototypeLabStat();
}

// The player argument goes unused in this and the getters below: the numbers come from this
// component's single sheet, whichever player is passed.
float PlayerStats::MoveSpeed(const PlayerController& /*player*/) const {
    return sheet_.MoveSpeed();
}
int PlayerStats::MaxSlotCapacity(const PlayerController& /*player*/) const {
    return sheet_.MaxSlotCapacity();
}
float PlayerStats::ZapRadius(const PlayerController& /*player*/) const {
    return sheet_.ZapRadius();
}
float PlayerStats::ZapStrength(const PlayerController& /*player*/) const {
    return sheet_.ZapStrength();
}
float PlayerStats::PrimaryBeamMultiplier(const PlayerController& /*player*/) const {
    return sheet_.PrimaryBeamMultiplier();
}
float PlayerStats::MaxHealth(const PlayerController& /*player*/) const {
    return sheet_.MaxHealth();
}
float PlayerStats::HealthRegenSpeed(const PlayerController& /*player*/) const {
    return sheet_.HealthRegenSpeed();
}
int PlayerStats::SideZapper(const PlayerController& /*player*/) const {
    return sheet_.SideZapper();
}
float PlayerStats::SideZapStrength(const PlayerController& /*player*/) const {
    return sheet_.SideZapStrength();
}
float PlayerStats::SleepBeamMultiplier(const PlayerController& /*player*/) const {
    return sheet_.SleepBeamMultiplier();
}
float PlayerStats::PullStrength(const PlayerController& /*player*/) const {
    return sheet_.PullStrength();
}
float PlayerStats::RepairStrength(const PlayerController& /*player*/) const {
    return sheet_.RepairStrength();
}

// --- Layers -----------------------------------------------------------------------------------

void PlayerStats::LoadBaseStat() {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    // The result is ignored because a missing row leaves sheet_.Base as it was, so the character
    // goes on with its previous numbers.
    if (assets && save)
        PlayerStatTables::LoadBaseLayer(assets->HoplinGameDataAsset, save->PlayerLevel, sheet_.Base);
}

void PlayerStats::LoadUpgradeStat() {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    // The layer is replaced as a whole, not added to, so repeated loads at the same levels do not
    // pile up.
    if (assets && save)
        sheet_.Upgrade = PlayerStatTables::UpgradeLayer(assets->HoplinGameDataAsset, *save);
}

// The notification goes out even when the assets or the save are absent and sheet_.Lab stays as it
// was; listeners reading PrototypeLabStats::CurrentValue then get 0.
void PlayerStats::LoadPrototypeLabStat() {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    if (assets && save)
        sheet_.Lab = PlayerStatTables::LabLayer(assets->HoplinGameDataAsset, *save);
    // The robots' lab stats follow the same levels.
    PrototypeLabStats::NotifyReloaded();
}

// --- Buff registries --------------------------------------------------------------------------

void PlayerStats::AddSpeedMultiplier(BuffTypes::BuffType buff, float value) {
    // Entries are keyed by buff, which is why removal needs no value. To change what a running
    // buff lends, remove it first: with 1.2 already lent, adding 1.5 for the same buff leaves 1.2.
    sheet_.SpeedMultiplier.Add(buff, value);
}
void PlayerStats::RemoveSpeedMultiplier(BuffTypes::BuffType buff) {
    sheet_.SpeedMultiplier.Remove(buff);
}
void PlayerStats::AddSideZapPowerMultiplier(BuffTypes::BuffType buff, float value) {
    sheet_.SideZapPowerMultiplier.Add(buff, value);
}
void PlayerStats::RemoveSideZapPowerMultiplier(BuffTypes::BuffType buff) {
    sheet_.SideZapPowerMultiplier.Remove(buff);
}
void PlayerStats::AddSlotExtra(BuffTypes::BuffType buff, int value) {
    sheet_.SlotExtra.Add(buff, value);
}
void PlayerStats::RemoveSlotExtra(BuffTypes::BuffType buff) {
    sheet_.SlotExtra.Remove(buff);
}

// --- Upgrades ---------------------------------------------------------------------------------

template <class UpgradeKind>
int PlayerStats::GetPlayerUpgradeLevel(UpgradeKind kind) const {
    const SaveGameData* save = SavedData();
    return save ? static_cast<int>(save->GetPlayerUpgrade(kind)) : 0;
}

template <class UpgradeKind>
int PlayerStats::GetPlayerUpgradeMaxLevel(UpgradeKind kind) const {
    const AssetController* assets = Assets();
    return assets ? static_cast<int>(MaxLevelOf(assets->HoplinGameDataAsset, kind)) : 0;
}

template <class UpgradeKind>
bool PlayerStats::MeetUpgradeCondition(UpgradeKind kind) const {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    return assets && save && UpgradeConditions::IsUnlocked(assets->UpgradeItemAsset, kind, *save);
}

template <class UpgradeKind>
std::vector<Currency> PlayerStats::GetNextLevelCost(UpgradeKind kind) const {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    // An empty list also stands for absent controllers, so emptiness alone does not show that the
    // next level is free.
    if (!assets || !save)
        return {};
    return UpgradeCosts::GetNextLevelCost(assets->HoplinGameDataAsset, kind, *save);
}

std::map<CurrencyTypes::CurrencyType, float> PlayerStats::GetTotalCostForPlayerUpgrades() const {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    if (!assets || !save)
        return {};
    return UpgradeCosts::TotalCostForPlayerUpgrades(
        {assets->HoplinGameDataAsset, assets->UpgradeItemAsset, *save});
}

float PlayerStats::GetTotalCostForPlayerUpgrades(CurrencyTypes::CurrencyType currency) const {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    if (!assets || !save)
        return 0.0f;
    return UpgradeCosts::TotalCostForPlayerUpgrades(
        {assets->HoplinGameDataAsset, assets->UpgradeItemAsset, *save}, currency);
}

float PlayerStats::GetAverageCostForPlayerUpgrades(CurrencyTypes::CurrencyType currency) const {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    if (!assets || !save)
        return 0.0f;
    return UpgradeCosts::AverageCostForPlayerUpgrades(
        {assets->HoplinGameDataAsset, assets->UpgradeItemAsset, *save}, currency);
}

double PlayerStats::GetAverageAcornCostForAds() const {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    // Without data this falls back to the minimum acorn cost rather than 0, unlike the totals and
    // the average above.
    if (!assets || !save)
        return UpgradeCosts::kMinimumAcornCostForAds;
    return UpgradeCosts::AverageAcornCostForAds(assets->HoplinGameDataAsset, *save);
}

// Passes the last pick in and stores the new one, while the helper fills
// playerAverageUpgradeRatio_ through its last argument. Without data both members stay as they
// were and the last pick is returned again; before a first pick that is number 0.
template <class PlayerUpgradeKind>
PlayerUpgradeKind PlayerStats::GetPlayerBelowAverageLevelUpgrade() {
    const auto previous = static_cast<PlayerUpgradeKind>(recommendedPlayerUpgradeType_);
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    if (!assets || !save)
        return previous;
    const PlayerUpgradeKind pick = UpgradeRecommendation::BelowAverageUpgrade(
        assets->HoplinGameDataAsset, *save, previous, playerAverageUpgradeRatio_);
    recommendedPlayerUpgradeType_ = static_cast<int>(pick);
    return pick;
}

template <class PlayerUpgradeKind>
float PlayerStats::GetLevelRatio(PlayerUpgradeKind kind) const {
    const AssetController* assets = Assets();
    const SaveGameData* save = SavedData();
    if (!assets || !save)
        return 0.0f;
    return UpgradeRecommendation::LevelRatio(assets->HoplinGameDataAsset, *save, kind);
}

// The ratio is a fraction and the text a percentage: 0.5 gives "50 %". The %g format drops
// trailing zeros and keeps six significant digits, so a third gives "33.3333 %".
std::string PlayerStats::PlayerAverageUpgradePercentage() const {
    char text[48];
    std::snprintf(text, sizeof text, "%g %%", static_cast<double>(playerAverageUpgradeRatio_ * 100.0f));
    return text;
}

// Order matters: the level goes into the save first, because the lab reload reads it from there,
// and the bars are refreshed last so that what they read from these stats includes the new lab
// layer. Without a save controller nothing happens; without a player the save, the mission check
// and the reload still run.
template <class LabUpgradeKind>
void PlayerStats::Upgrade(LabUpgradeKind kind, int targetLevel, const engine::Transform* labelSpawnPosition) {
    SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return;
    save->SaveGameData().SetPlayerUpgrade(kind, static_cast<HoplinGameDataKeys::LevelType>(targetLevel));
    PlayerController* player = PlayerController::Instance();
    const AssetController* assets = Assets();
    if (player && assets && labelSpawnPosition) {
        const std::string title =
            assets->UpgradeItemAsset.GetUpgradeItemTitle(kind, assets->HoplinGameDataAsset);
        player->ShowPopUpLabel(title + " (" + std::to_string(targetLevel) + ")",
                               labelSpawnPosition->Position(), 0.25f, false);
    }
    PlayerConcerns::GetMissions().CheckCurrentMissionCompletion();
    LoadPrototypeLabStat();
    if (player) {
        PlayerConcerns::GetCargo().UpdatePlayerCapacityBarUI(*player);
        PlayerConcerns::GetExperience().UpdateExpBar(*player);
    }
}

// The template bodies live in this file, so other files can link only to the combinations
// instantiated here; a new upgrade kind needs its own lines.
template int PlayerStats::GetPlayerUpgradeLevel(Kind) const;
template int PlayerStats::GetPlayerUpgradeLevel(FarmKind) const;
template int PlayerStats::GetPlayerUpgradeLevel(LabKind) const;
template int PlayerStats::GetPlayerUpgradeMaxLevel(Kind) const;
template int PlayerStats::GetPlayerUpgradeMaxLevel(FarmKind) const;
template int PlayerStats::GetPlayerUpgradeMaxLevel(LabKind) const;
template bool PlayerStats::MeetUpgradeCondition(Kind) const;
template bool PlayerStats::MeetUpgradeCondition(FarmKind) const;
template bool PlayerStats::MeetUpgradeCondition(LabKind) const;
template std::vector<Currency> PlayerStats::GetNextLevelCost(Kind) const;
template std::vector<Currency> PlayerStats::GetNextLevelCost(FarmKind) const;
template std::vector<Currency> PlayerStats::GetNextLevelCost(LabKind) const;
// The recommendation and the ratio exist for player upgrades alone; calling them elsewhere with a
// farm or lab kind compiles but fails to link.
template Kind PlayerStats::GetPlayerBelowAverageLevelUpgrade();
template float PlayerStats::GetLevelRatio(Kind) const;
// Finished upgrades are handed over for lab kinds alone, which is why Upgrade reloads just the lab
// layer.
template void PlayerStats::Upgrade(LabKind, int, const engine::Transform*);
