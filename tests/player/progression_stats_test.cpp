/*
 * Covers the character's stat sheet and the upgrade tables behind it: how base, upgrade, lab and
 * buff values combine, when an upgrade is available, what its next level costs and which kind is
 * recommended. The fixture empties the built-in upgrade tables and leaves one base row at level 1,
 * and each test adds just the rows and conditions it needs. Levels are written to the save, and
 * PlayerStats reads them together with the tables. The sheet changes only when a layer is loaded
 * or a buff is added or removed, so tests of the sheet load the base layer first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/data/Currency.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"
#include "player/Stats/PlayerStats.h"
#include "progression_test_world.h"
#include "support/WorldFixture.h"

namespace {

using Kind = HoplinGameDataKeys::PlayerUpgradeType;
using LabKind = HoplinGameDataKeys::PrototypeLabUpgradeType;
using FarmKind = HoplinGameDataKeys::FarmUpgradeType;
using Level = HoplinGameDataKeys::LevelType;
using Condition = UpgradeConditionData::UpgradeConditionType;
using Operator = UpgradeConditionData::ConditionOperatorType;
using CurrencyType = CurrencyTypes::CurrencyType;

Currency Acorns(float value) {
    Currency c;
    c.CurrencyType = CurrencyType::AcornCurrency;
    c.Value = value;
    return c;
}

// The tests step no frames; they call the loading methods directly, so what the sheet holds
// follows from the calls in the test body.
class StatsTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        const progression_test::Controllers made = progression_test::MakeControllers();
        save_ = made.save;
        assets_ = made.assets;
        // With these tables empty, a kind without rows is the starting case: default stats,
        // maximum level 0 and no available upgrades.
        Tables().PlayerUpgradeDictionary.clear();
        Tables().PrototypeLabUpgradeDictionary.clear();
        Tables().FarmUpgradeDictionary.clear();
        assets_->UpgradeItemAsset.PlayerUpgradeItemDictionary.clear();
        assets_->UpgradeItemAsset.FarmUpgradeItemDictionary.clear();
        assets_->UpgradeItemAsset.PrototypeLabUpgradeItemDictionary.clear();
        PlayerStatData row;
        row.Health = 2.0f;
        row.MoveSpeed = 1.5f;
        row.ZapRadius = 0.5f;
        row.ZapStrength = 3.0f;
        row.SlotCapacity = 4;
        row.SideBeamMultiplier = 0.5f;
        Tables().PlayerStatDictionary.clear();
        // Only level 1 gets a base row, so a test that loads the base layer at another saved level
        // meets a missing row.
        Tables().PlayerStatDictionary.insert_or_assign(Level::Level1, row);
        stats_ = engine::GameObject::Create("Progression")->AddComponent<PlayerStats>();
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    HoplinGameDataAsset& Tables() { return assets_->HoplinGameDataAsset; }
    SaveGameData& Data() { return save_->SaveGameData(); }

    // Levels 0..top of the kind, each priced `step` acorns more than the one before.
    void AddUpgradeRows(Kind kind, int top, float step, float statPerLevel = 1.0f) {
        // Rows are merged into the kind's table: the same level is overwritten, but higher levels
        // from an earlier call stay. Clear the dictionary first when a test reuses a kind.
        auto& levels = Tables().PlayerUpgradeDictionary[kind];
        for (int level = 0; level <= top; ++level) {
            PlayerUpgradeData row;
            // Stat and price both grow linearly from 0 at level 0. With a step of 100, level 3
            // costs 300; with 2.7 per level, level 1 gives 2.7.
            row.Stat = statPerLevel * static_cast<float>(level);
            row.CurrencyData = {Acorns(step * static_cast<float>(level))};
            levels.insert_or_assign(static_cast<Level>(level), row);
        }
    }
    void SetConditions(Kind kind, std::vector<UpgradeConditionData> conditions) {
        UpgradeItemData item;
        item.UpgradeConditionList = std::move(conditions);
        // Replaces the kind's whole condition list, so a test can call this repeatedly for one
        // kind.
        assets_->UpgradeItemAsset.PlayerUpgradeItemDictionary.insert_or_assign(kind, item);
    }
    static UpgradeConditionData Entry(Condition condition, Operator op = Operator::Equal, int level = 0) {
        UpgradeConditionData entry;
        entry.UpgradeCondition = condition;
        entry.ConditionOperator = op;
        entry.ConditionLevel = static_cast<Level>(level);
        return entry;
    }

    SaveGameController* save_ = nullptr;
    AssetController* assets_ = nullptr;
    PlayerStats* stats_ = nullptr;
};

TEST_F(StatsTest, WithoutUpgradeOrLabRowsEachUpgradeLayerAddsItsDefault) {
    stats_->LoadBaseStat();
    stats_->LoadUpgradeStat();
    stats_->LoadPrototypeLabStat();
    const PlayerStatSheet& sheet = stats_->Sheet();
    // Base and upgrade values are added before scaling: health (2 + 1) * 100 = 300, radius 1.5 *
    // 17 = 25.5, speed 2.5 * 17 = 42.5. Slots get no default extra and stay at 4.
    EXPECT_FLOAT_EQ(sheet.MaxHealth(), (2.0f + 1.0f) * 100.0f);
    EXPECT_FLOAT_EQ(sheet.ZapRadius(), (0.5f + 1.0f) * 17.0f);
    EXPECT_FLOAT_EQ(sheet.MoveSpeed(), (1.5f + 1.0f) * 17.0f);
    EXPECT_FLOAT_EQ(sheet.ZapStrength(), 3.0f + 1.0f);
    EXPECT_EQ(sheet.MaxSlotCapacity(), 4);
    EXPECT_FLOAT_EQ(sheet.SideZapStrength(), 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(sheet.PrimaryBeamMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(sheet.HealthRegenSpeed(), 0.0f);
    EXPECT_EQ(&PlayerConcerns::GetStats(), stats_) << "the component answers the stats concern";
}

TEST_F(StatsTest, AMissingBaseRowKeepsTheOldBaseLayer) {
    stats_->LoadBaseStat();
    // The table has no row for level 7. The second load must leave the layer alone, because zeroed
    // base stats would take most of the character's health.
    Data().PlayerLevel = 7;
    stats_->LoadBaseStat();
    EXPECT_FLOAT_EQ(stats_->Sheet().Base.Health, 2.0f);
}

TEST_F(StatsTest, UpgradeRowsAtTheSavedLevelsAndWholeSlotsAndBeams) {
    AddUpgradeRows(Kind::SideZapper, 3, 100.0f, 2.7f);
    AddUpgradeRows(Kind::SlotCapacity, 3, 100.0f, 1.9f);
    AddUpgradeRows(Kind::Health, 3, 100.0f, 0.5f);
    Data().SetPlayerUpgrade(Kind::SideZapper, Level::Level1);
    Data().SetPlayerUpgrade(Kind::SlotCapacity, Level::Level1);
    Data().SetPlayerUpgrade(Kind::Health, Level::Level2);
    stats_->LoadBaseStat();
    stats_->LoadUpgradeStat();
    // Beams and slots are cut to whole numbers, not rounded: 2.7 gives 2 and 1.9 gives 1.
    EXPECT_EQ(stats_->Sheet().Upgrade.SideZapper, 2) << "2.7 gives 2 side beams";
    EXPECT_EQ(stats_->Sheet().MaxSlotCapacity(), 4 + 1);
    // The row's stat is added to the layer's default of 1 and does not replace it: 2 base + 1
    // default + 0.5 * 2 from level 2 = 4, so 400 points.
    EXPECT_FLOAT_EQ(stats_->Sheet().MaxHealth(), (2.0f + 1.0f + 1.0f) * 100.0f);
    EXPECT_EQ(stats_->GetPlayerUpgradeLevel(Kind::Health), 2);
    // The maximum level is the highest row present, here 3 of rows 0 to 3; a kind without rows
    // reports 0.
    EXPECT_EQ(stats_->GetPlayerUpgradeMaxLevel(Kind::SideZapper), 3);
    EXPECT_EQ(stats_->GetPlayerUpgradeMaxLevel(Kind::PullPower), 0);
}

TEST_F(StatsTest, SpeedBuffsAddUpAndKeepTheirFirstValue) {
    stats_->LoadBaseStat();
    stats_->LoadUpgradeStat();
    const float unbuffed = stats_->Sheet().MoveSpeed();
    stats_->AddSpeedMultiplier(BuffTypes::BuffType::SpeedyBoots, 0.5f);
    stats_->AddSpeedMultiplier(BuffTypes::BuffType::EquipmentSpeedT1, 0.25f);
    // Bonuses are summed onto 1, not multiplied: 1 + 0.5 + 0.25 = 1.75, where a product would give
    // 1.875.
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.75f);
    // The buff type is the key and the first value stays, so 0.9 is ignored until SpeedyBoots has
    // been removed.
    stats_->AddSpeedMultiplier(BuffTypes::BuffType::SpeedyBoots, 0.9f);
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.75f);
    EXPECT_FLOAT_EQ(stats_->Sheet().MoveSpeed(), unbuffed * 1.75f);
    stats_->RemoveSpeedMultiplier(BuffTypes::BuffType::SpeedyBoots);
    stats_->RemoveSpeedMultiplier(BuffTypes::BuffType::EquipmentSpeedT1);
    // Removing a type that is no longer there does nothing; the multiplier ends at exactly 1 and
    // does not drop below it.
    stats_->RemoveSpeedMultiplier(BuffTypes::BuffType::EquipmentSpeedT1);
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.0f);
    stats_->AddSlotExtra(BuffTypes::BuffType::EquipmentSlotT2, 2);
    EXPECT_EQ(stats_->Sheet().MaxSlotCapacity(), 4 + 2);
}

TEST_F(StatsTest, ConditionListsDecideAvailability) {
    struct Case {
        const char* name;
        std::vector<UpgradeConditionData> conditions;
        int playerLevel;
        bool unlocked;
    };
    const auto levelAtLeast = [](int level) {
        return Entry(Condition::PlayerLevel, Operator::GreaterOrEqualTo, level);
    };
    UpgradeConditionData room3 = Entry(Condition::RoomProgression);
    room3.ConditionRoomType = RoomTypes::RoomType::Room3;
    // In the lists that pair a level check with a second entry, the level check alone gives the
    // answer. A failed level 5 locks the upgrade although None follows, and a passed level 1
    // unlocks it although DisableUpgrade follows. An empty list or an operator outside the enum
    // unlocks nothing.
    const Case cases[] = {
        {"empty", {}, 4, false},
        {"none", {Entry(Condition::None)}, 4, true},
        {"level 5 then none, at 4", {levelAtLeast(5), Entry(Condition::None)}, 4, false},
        {"level 5 then none, at 5", {levelAtLeast(5), Entry(Condition::None)}, 5, true},
        {"disabled", {Entry(Condition::DisableUpgrade)}, 3, false},
        {"level 1 then disabled, at 3", {levelAtLeast(1), Entry(Condition::DisableUpgrade)}, 3, true},
        {"room 3 with progression room 2", {room3}, 3, false},
        {"below level 3, at 2", {Entry(Condition::PlayerLevel, Operator::LessThan, 3)}, 2, true},
        {"equal 3, at 4", {Entry(Condition::PlayerLevel, Operator::Equal, 3)}, 4, false},
        {"unknown operator only", {Entry(Condition::PlayerLevel, static_cast<Operator>(9), 1)}, 4, false},
    };
    // One room short of the Room3 that the room condition asks for, so that case stays locked.
    Data().WorldData.ProgressionRoom = RoomTypes::RoomType::Room2;
    for (const Case& c : cases) {
        SetConditions(Kind::ZapPower, c.conditions);
        Data().PlayerLevel = c.playerLevel;
        EXPECT_EQ(stats_->MeetUpgradeCondition(Kind::ZapPower), c.unlocked) << c.name;
    }
    EXPECT_FALSE(stats_->MeetUpgradeCondition(Kind::PullPower)) << "a kind without a row is locked";
}

TEST_F(StatsTest, NextLevelPriceAndItsSumsAndAverages) {
    AddUpgradeRows(Kind::SlotCapacity, 3, 100.0f);
    AddUpgradeRows(Kind::MoveSpeed, 3, 10.0f);
    SetConditions(Kind::SlotCapacity, {Entry(Condition::None)});
    SetConditions(Kind::MoveSpeed, {Entry(Condition::DisableUpgrade)});
    // Slot capacity is at level 0, so its next level costs 100. Move speed is disabled and left
    // out of both sum and count; were it counted, the mean would be (100 + 10) / 2 = 55.
    EXPECT_FLOAT_EQ(stats_->GetAverageCostForPlayerUpgrades(CurrencyType::AcornCurrency), 100.0f);
    Data().SetPlayerUpgrade(Kind::SlotCapacity, Level::Level3);
    // Level 3 has no next row, so the price falls back to that of the current top row and the list
    // is not empty.
    const std::vector<Currency> top = stats_->GetNextLevelCost(Kind::SlotCapacity);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_FLOAT_EQ(top[0].Value, 300.0f) << "at the top the top row's price";
    EXPECT_FLOAT_EQ(stats_->GetTotalCostForPlayerUpgrades(CurrencyType::AcornCurrency), 300.0f)
        << "the locked move speed does not count";
    // The overload without a currency returns the sums keyed by currency. With nothing available,
    // the map has no entries at all, not an entry of 0.
    EXPECT_FLOAT_EQ(stats_->GetTotalCostForPlayerUpgrades().at(CurrencyType::AcornCurrency), 300.0f);

    SetConditions(Kind::SlotCapacity, {Entry(Condition::DisableUpgrade)});
    EXPECT_EQ(stats_->GetAverageCostForPlayerUpgrades(CurrencyType::AcornCurrency), 0.0f)
        << "no upgrade available: 0, not a division by zero";
    EXPECT_TRUE(stats_->GetTotalCostForPlayerUpgrades().empty());
}

TEST_F(StatsTest, AcornCostForAdsIsTheMeanOfSixUpgradesAndAtLeastFifty) {
    const Kind six[] = {Kind::SlotCapacity, Kind::MoveSpeed,  Kind::ZapPower,
                        Kind::ZapRadius,    Kind::SideZapper, Kind::SideZapPower};
    // Each kind is at level 0, so its next price is the step itself. Steps of 20 sum to 120, a
    // mean of 20, which is raised to 50; steps of 100 sum to 600, a mean of 100. No conditions are
    // set here, which would lock every kind, yet the prices still count.
    const std::pair<float, double> cases[] = {{0.0f, 50.0}, {20.0f, 50.0}, {100.0f, 100.0}};
    for (const auto& [pricePerKind, expected] : cases) {
        // Starts each case from empty tables, so no row keeps the price of the case before.
        Tables().PlayerUpgradeDictionary.clear();
        for (const Kind kind : six)
            AddUpgradeRows(kind, 2, pricePerKind);
        EXPECT_DOUBLE_EQ(stats_->GetAverageAcornCostForAds(), expected) << "sum " << pricePerKind * 6.0f;
    }
}

TEST_F(StatsTest, TheRecommendationPicksAKindBehindItsOwnMaximum) {
    AddUpgradeRows(Kind::MoveSpeed, 10, 1.0f);
    AddUpgradeRows(Kind::SlotCapacity, 10, 1.0f);
    AddUpgradeRows(Kind::ZapPower, 20, 1.0f);
    AddUpgradeRows(Kind::ZapRadius, 10, 1.0f);
    AddUpgradeRows(Kind::SideZapper, 4, 1.0f);
    AddUpgradeRows(Kind::SideZapPower, 10, 1.0f);
    // Every kind half way to its own top: none lags, so the pick stays as it was.
    Data().SetPlayerUpgrade(Kind::MoveSpeed, Level::Level5);
    // Kinds are compared by level divided by their own top level, not by level: 5 of 10, 10 of 20
    // and 2 of 4 are all 0.5. Compared by plain level, SideZapper at 2 would wrongly seem to lag.
    Data().SetPlayerUpgrade(Kind::SlotCapacity, Level::Level5);
    Data().SetPlayerUpgrade(Kind::ZapPower, Level::Level10);
    Data().SetPlayerUpgrade(Kind::ZapRadius, Level::Level5);
    Data().SetPlayerUpgrade(Kind::SideZapper, Level::Level2);
    Data().SetPlayerUpgrade(Kind::SideZapPower, Level::Level5);
    EXPECT_EQ(stats_->GetPlayerBelowAverageLevelUpgrade<Kind>(), Kind::SlotCapacity);
    EXPECT_EQ(stats_->PlayerAverageUpgradePercentage(), "50 %");
    EXPECT_FLOAT_EQ(stats_->GetLevelRatio(Kind::ZapPower), 0.5f);

    // Radius falls to 1 of 10, a ratio of 0.1, while the mean drops to 2.6 / 6, about 0.43. It is
    // now the only kind below the mean.
    Data().SetPlayerUpgrade(Kind::ZapRadius, Level::Level1);
    EXPECT_EQ(stats_->GetPlayerBelowAverageLevelUpgrade<Kind>(), Kind::ZapRadius);
    Data().SetPlayerUpgrade(Kind::ZapRadius, Level::Level5);
    // All ratios are level again, so the earlier pick is kept. The choice is state inside
    // PlayerStats, and the order of these calls matters.
    EXPECT_EQ(stats_->GetPlayerBelowAverageLevelUpgrade<Kind>(), Kind::ZapRadius) << "kept";
    EXPECT_EQ(stats_->GetLevelRatio(Kind::RepairPower), 0.0f) << "a kind without levels has no ratio";
}

TEST_F(StatsTest, AFinishedLabUpgradeIsSavedAndLoadsTheLabLayer) {
    auto& levels = Tables().PrototypeLabUpgradeDictionary[LabKind::SlotCapacity];
    for (int level = 0; level <= 2; ++level) {
        PrototypeLabUpgradeData row;
        // The half point shows that lab slots are cut to whole numbers as well: level 2 gives 2.5,
        // which counts as 2.
        row.Stat = static_cast<float>(level) + 0.5f;
        levels.insert_or_assign(static_cast<Level>(level), row);
    }
    stats_->LoadBaseStat();
    // The second argument is the level reached, not a number of steps. The call saves that level
    // and loads the lab layer itself, which is why no LoadPrototypeLabStat call follows.
    stats_->Upgrade(LabKind::SlotCapacity, 2, nullptr);
    EXPECT_EQ(stats_->GetPlayerUpgradeLevel(LabKind::SlotCapacity), 2);
    EXPECT_EQ(stats_->Sheet().MaxSlotCapacity(), 4 + 2);
    EXPECT_EQ(stats_->GetPlayerUpgradeLevel(FarmKind::AcornPerHour), 0);
}

}  // namespace
