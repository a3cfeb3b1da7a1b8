#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/data/CurrencyTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "foundation/data/BuffTypes.h"
#include "player/PlayerConcerns.h"
#include "player/Stats/PlayerStatSheet.h"

struct Currency;
namespace engine {
class Transform;
}

// The character's numbers from the game data and the buffs in force, the saved upgrade levels
// with their highest levels, the upgrades' availability and prices, and the upgrade that lags
// behind. It answers the character's stats concern while it exists.
//
// The upgrade operations take any of HoplinGameDataKeys::PlayerUpgradeType, FarmUpgradeType
// or PrototypeLabUpgradeType (include foundation/data/HoplinGameDataKeys.h to name them).
class PlayerStats : public engine::Singleton<PlayerStats>, public PlayerConcerns::Stats {
    HOPLIN_COMPONENT(PlayerStats)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;
    void OnDestroy() override;

    // The stats concern.
    void LoadStats(PlayerController& player) override;
    float MoveSpeed(const PlayerController& player) const override;
    int MaxSlotCapacity(const PlayerController& player) const override;
    float ZapRadius(const PlayerController& player) const override;
    float ZapStrength(const PlayerController& player) const override;
    float PrimaryBeamMultiplier(const PlayerController& player) const override;
    float MaxHealth(const PlayerController& player) const override;
    float HealthRegenSpeed(const PlayerController& player) const override;
    int SideZapper(const PlayerController& player) const override;
    float SideZapStrength(const PlayerController& player) const override;
    float SleepBeamMultiplier(const PlayerController& player) const override;
    float PullStrength(const PlayerController& player) const override;
    float RepairStrength(const PlayerController& player) const override;

    // Each reloads one layer from the tables at the saved levels.
    void LoadBaseStat();
    void LoadUpgradeStat();
    void LoadPrototypeLabStat();
    const PlayerStatSheet& Sheet() const { return sheet_; }

    // What running buffs lend; a buff already lending keeps its first value.
    void AddSpeedMultiplier(BuffTypes::BuffType buff, float value);
    void RemoveSpeedMultiplier(BuffTypes::BuffType buff);
    void AddSideZapPowerMultiplier(BuffTypes::BuffType buff, float value);
    void RemoveSideZapPowerMultiplier(BuffTypes::BuffType buff);
    void AddSlotExtra(BuffTypes::BuffType buff, int value);
    void RemoveSlotExtra(BuffTypes::BuffType buff);

    // The saved level; 0 without a save.
    template <class UpgradeKind>
    int GetPlayerUpgradeLevel(UpgradeKind kind) const;
    // The highest level of the kind's table; 0 for a kind without rows.
    template <class UpgradeKind>
    int GetPlayerUpgradeMaxLevel(UpgradeKind kind) const;
    template <class UpgradeKind>
    bool MeetUpgradeCondition(UpgradeKind kind) const;
    // The price of the next level (the top row's at the top).
    template <class UpgradeKind>
    std::vector<Currency> GetNextLevelCost(UpgradeKind kind) const;

    std::map<CurrencyTypes::CurrencyType, float> GetTotalCostForPlayerUpgrades() const;
    float GetTotalCostForPlayerUpgrades(CurrencyTypes::CurrencyType currency) const;
    // 0 when no player upgrade is available.
    float GetAverageCostForPlayerUpgrades(CurrencyTypes::CurrencyType currency) const;
    double GetAverageAcornCostForAds() const;
    // Remembers the pick and the average for PlayerAverageUpgradePercentage.
    template <class PlayerUpgradeKind>
    PlayerUpgradeKind GetPlayerBelowAverageLevelUpgrade();
    template <class PlayerUpgradeKind>
    float GetLevelRatio(PlayerUpgradeKind kind) const;
    // "{average} %" of the latest pick.
    std::string PlayerAverageUpgradePercentage() const;

    // The prototype lab hands over a finished upgrade of the character.
    template <class LabUpgradeKind>
    void Upgrade(LabUpgradeKind kind, int targetLevel, const engine::Transform* labelSpawnPosition);

private:
    PlayerStatSheet sheet_;
    float playerAverageUpgradeRatio_ = 0.0f;
    // A PlayerUpgradeType number; SlotCapacity until a first pick.
    int recommendedPlayerUpgradeType_ = 0;
    bool installed_ = false;
};
