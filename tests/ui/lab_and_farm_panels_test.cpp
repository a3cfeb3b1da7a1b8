// The lab and farm panels on their real prefabs and the built-in tables: the rows' buttons, their
// badges and their purchases on the wallet's one affordability rule, the lab's rows closed while a
// job runs, and the job group's countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/Upgrades/data/PrototypeLabUpgradeSaveData.h"
#include "engine/core/World.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"
#include "ui/Farm/UIFarm.h"
#include "ui/Lab/UIPrototypeLab.h"
#include "ui/UIController.h"

namespace {

using LabKind = HoplinGameDataKeys::PrototypeLabUpgradeType;
using FarmKind = HoplinGameDataKeys::FarmUpgradeType;
using Level = HoplinGameDataKeys::LevelType;
using Type = CurrencyTypes::CurrencyType;

// A fixed start for the fake wall clock, so that a job's completion time can be compared exactly.
constexpr std::int64_t kNow = 1'800'000'000;

Currency Acorns(float value) {
    Currency currency;
    currency.CurrencyType = Type::AcornCurrency;
    currency.Value = value;
    return currency;
}

class LabAndFarmPanels : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Set before the scene loads, so that components reading the time while they start already
        // get the fake one. The base tear-down clears it.
        engine::WallClock::SetFake(kNow);
        LoadSceneText("Game", R"({"objects": [
            {"name": "Save", "components": [{"type": "SaveGameController"}]},
            {"name": "Assets", "components": [{"type": "AssetController"}]},
            {"name": "Wallet", "components": [{"type": "CurrencyController"}]},
            {"id": "hud_lab_badge", "name": "Lab Badge", "active": false},
            {"id": "hud_farm_badge", "name": "Farm Badge", "active": false},
            {"id": "ui_controller", "name": "Panel Stack", "components": [{"type": "UIController"}]},
            {"prefab": "UIPrototypeLab", "id": "lab_panel"},
            {"prefab": "UIFarm", "id": "farm_panel"}]})");
        // The tests compare English words such as "Collect" and "Level 1 / 10".
        Saved().LanguageType = UIOptionsTypes::LanguageType::EN;
        StepFrames(1);
        lab = engine::World::Get().FindObjectOfType<UIPrototypeLab>();
        farm = engine::World::Get().FindObjectOfType<UIFarm>();
        ASSERT_TRUE(lab && farm);
        OnlyAcorns(0.0f);
    }

    // Changes the table held by the asset controller, not a copy, so the panels and the purchase
    // see the same price. The level must exist in the table, since the found entry is used
    // unchecked.
    static void SetLabPrice(LabKind kind, Level level, std::vector<Currency> price) {
        auto* levels = AssetController::Instance()->HoplinGameDataAsset.PrototypeLabUpgradeDictionary.Find(kind);
        ASSERT_NE(levels, nullptr);
        levels->Find(level)->CurrencyData = std::move(price);
    }
    static void SetFarmPrice(FarmKind kind, Level level, std::vector<Currency> price) {
        auto* levels = AssetController::Instance()->HoplinGameDataAsset.FarmUpgradeDictionary.Find(kind);
        ASSERT_NE(levels, nullptr);
        levels->Find(level)->CurrencyData = std::move(price);
    }
    static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
    static SaveGameData& Saved() { return SaveGameController::Instance()->SaveGameData(); }
    // Returns the saved job itself, so a test can change its state by assigning through it.
    static PrototypeLabUpgradeSaveData& Job() { return Saved().WorldData.GetPrototypeLabUpgradeData(); }
    // Empties the other currencies as well, so a row priced in one of them cannot light a badge or
    // open a button by accident.
    static void OnlyAcorns(float value) {
        for (const Type type : {Type::AcornCurrency, Type::YellowCheeseCurrency, Type::DiamondCurrency,
                                Type::BlueCheeseCurrency, Type::OrangeCheeseCurrency, Type::WhiteCheeseCurrency})
            Wallet().SetPlayerCurrency(type, 0.0f);
        Wallet().SetPlayerCurrency(Type::AcornCurrency, value);
    }
    // A failed check here only leaves this helper, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void OpenLab() {
        lab->Display(true);
        StepFrames(1);
        ASSERT_EQ(UIController::Instance()->ActiveUI(), UITypes::UIType::PrototypeLab);
    }

    UIPrototypeLab* lab = nullptr;
    UIFarm* farm = nullptr;
};

TEST_F(LabAndFarmPanels, OneAffordabilityRuleForTheLabsBadgeItsButtonAndItsPurchase) {
    SetLabPrice(LabKind::MoveSpeed, Level::Level1, {Acorns(500.0f)});
    ASSERT_NO_FATAL_FAILURE(OpenLab());
    // One below, exactly at and one above the price: the middle value tells "at least" from "more
    // than".
    for (const float balance : {499.0f, 500.0f, 501.0f}) {
        OnlyAcorns(balance);
        // The balance was changed behind the panel's back, so rows and badge are each refreshed
        // before they are read.
        lab->UpdateUI(false);
        lab->CheckNotifyShow();
        const bool covers = balance >= 500.0f;
        UIPrototypeLabUpgradeItem* row = lab->Row(LabKind::MoveSpeed);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->PurchaseClickable(), covers) << balance;
        EXPECT_EQ(lab->BadgeShown(), covers) << balance;
    }
    OnlyAcorns(500.0f);
    lab->UpdateUI(false);
    lab->Row(LabKind::MoveSpeed)->PurchaseUpgrade();
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Type::AcornCurrency), 0.0f) << "a balance equal to the price buys";
    // IsCompleted is false while a job runs, so together with the target level it shows that
    // paying does not grant the upgrade at once.
    EXPECT_FALSE(Job().IsCompleted) << "the purchase starts the job";
    EXPECT_EQ(Job().TargetLevel, Level::Level1);
}

TEST_F(LabAndFarmPanels, WhileAJobRunsEveryRowIsClosedAndTheJobGroupCountsDown) {
    // Far more than the rows should cost, so a closed button is due to the running job and not to
    // a lack of money.
    Wallet().SetPlayerCurrency(Type::AcornCurrency, 1e6f);
    Wallet().SetPlayerCurrency(Type::YellowCheeseCurrency, 1e6f);
    // Starts the job through the save data, without a purchase. 90.7 seconds are cut to 90, which
    // the panel shows as "01:30"; rounding up would give 91.
    Saved().WorldData.SavePrototypeLabUpgradeData(LabKind::SlotCapacity, Level::Level1, 90.7f);
    EXPECT_EQ(Job().CompleteTime, kNow + 90) << "the duration is cut to whole seconds";
    ASSERT_NO_FATAL_FAILURE(OpenLab());
    EXPECT_TRUE(lab->JobGroupShown());
    EXPECT_EQ(lab->JobTimeText(), "01:30");
    // One row with no part in the job and the row being upgraded: both have to be closed.
    for (const LabKind kind : {LabKind::MoveSpeed, LabKind::SlotCapacity}) {
        EXPECT_FALSE(lab->Row(kind)->PurchaseClickable());
        EXPECT_TRUE(lab->Row(kind)->Locked());
    }
    // Goes past the closed button and calls the purchase directly, so the purchase itself must
    // refuse. The job has to stay the same and the balance untouched.
    lab->Row(LabKind::MoveSpeed)->PurchaseUpgrade();
    EXPECT_EQ(Job().UpgradeType, LabKind::SlotCapacity) << "no second job while one runs";
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Type::AcornCurrency), 1e6f);

    // Its time up (the machine marks it done), the button offers the collection.
    engine::WallClock::AdvanceFake(91.0);
    Job().IsCompleted = true;
    lab->UpdateUI(true);
    EXPECT_NE(lab->JobButtonText().find("Collect"), std::string::npos) << lab->JobButtonText();
}

TEST_F(LabAndFarmPanels, OneAffordabilityRuleForTheFarmsBadgeAndPurchase) {
    SetFarmPrice(FarmKind::AcornPerHour, Level::Level1, {Acorns(300.0f)});
    // Puts this row out of reach for all balances below, so it cannot light the badge in place of
    // the row under test.
    SetFarmPrice(FarmKind::MaximumAcornCapacity, Level::Level1, {Acorns(1e6f)});
    for (const float balance : {299.0f, 300.0f, 301.0f}) {
        OnlyAcorns(balance);
        farm->CheckNotifyShow();
        EXPECT_EQ(farm->BadgeShown(), balance >= 300.0f) << balance;
    }
    OnlyAcorns(300.0f);
    farm->UpdateUI();
    // The row is found by its upgrade type, so the test does not depend on the order of the list;
    // empty entries are skipped.
    UIFarmUpgradeItem* rate = nullptr;
    for (const auto& row : farm->ItemList())
        if (row && row->UpgradeType() == FarmKind::AcornPerHour)
            rate = row.Get();
    ASSERT_NE(rate, nullptr);
    // Read before the purchase, when the text compares the present rate with that of the next
    // level.
    EXPECT_NE(rate->DescriptionText().find("60 → 120"), std::string::npos) << rate->DescriptionText();
    rate->PurchaseUpgrade();
    // Unlike the lab, the farm grants the level at once, without a job.
    EXPECT_EQ(Saved().GetPlayerUpgrade(FarmKind::AcornPerHour), Level::Level1);
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Type::AcornCurrency), 0.0f);
    // No UpdateUI call comes in between, so the purchase has to refresh the row's own text.
    EXPECT_EQ(rate->LevelText(), "Level 1 / 10");
}

}  // namespace
