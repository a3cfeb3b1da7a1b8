// The player upgrade panel on the real panel prefab and the built-in tables: which rows show, what
// they say, when their buttons buy, and the HUD badge, all on the wallet's one affordability rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/Upgrades/UIPlayerUpgradeCostTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/Cargo/Banking.h"
#include "support/WorldFixture.h"
#include "ui/UIGame.h"
#include "ui/UIPlayerUpgrade.h"

namespace {

using Kind = HoplinGameDataKeys::PlayerUpgradeType;
using Level = HoplinGameDataKeys::LevelType;
using Type = CurrencyTypes::CurrencyType;

Currency Amount(Type type, float value) {
    Currency currency;
    currency.CurrencyType = type;
    currency.Value = value;
    return currency;
}

// The scene holds the real controllers and the panel prefab, so each test sets up a wallet, prices
// and saved levels, asks the panel to redraw, and reads the rows and the badge.
class UpgradePanel : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The HUD names its badge by id although the badge comes later in the list. The badge
        // starts inactive, so it shows only once something has lit it.
        LoadSceneText("Game", R"({"objects": [
            {"name": "Save", "components": [{"type": "SaveGameController"}]},
            {"name": "Assets", "components": [{"type": "AssetController"}]},
            {"name": "Wallet", "components": [{"type": "CurrencyController"}]},
            {"name": "HUD", "components": [{"type": "UIGame", "fields": {"_playerUpgradeNotify": "badge"}}]},
            {"id": "badge", "name": "Badge", "active": false},
            {"id": "ui_controller", "name": "Panel Stack", "components": [{"type": "UIController"}]},
            {"prefab": "UIPlayerUpgrade", "id": "upgrade_panel"}]})");
        // The tests compare English words such as "Level 4 / 10", so the language is set before
        // the first frame runs.
        Saved().LanguageType = UIOptionsTypes::LanguageType::EN;
        StepFrames(1);
        panel = engine::World::Get().FindObjectOfType<UIPlayerUpgrade>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // panel without checking it for null.
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->ItemList().size(), 10u);
    }

    // ASSERT macros need a function that returns void, so a missing row is reported with
    // ADD_FAILURE. The first row is then returned only because the function must give back some
    // reference.
    UIPlayerUpgradeItem& Row(Kind kind) {
        for (const auto& row : panel->ItemList()) {
            if (row && row->UpgradeType() == kind) {
                return *row.Get();
            }
        }
        ADD_FAILURE() << "no row";
        return *panel->ItemList().front().Get();
    }
    // The price of buying `level` of the kind, replaced in the built-in table.
    static void SetPrice(Kind kind, Level level, std::vector<Currency> price) {
        // A price is stored under the level it buys: a row at Level0 sells at the Level1 entry.
        // The entry is changed in place, so the panel sees the new price at its next redraw.
        auto* levels = AssetController::Instance()->HoplinGameDataAsset.PlayerUpgradeDictionary.Find(kind);
        ASSERT_NE(levels, nullptr);
        PlayerUpgradeData* row = levels->Find(level);
        ASSERT_NE(row, nullptr);
        row->CurrencyData = std::move(price);
    }
    static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
    static SaveGameData& Saved() { return SaveGameController::Instance()->SaveGameData(); }
    static bool BadgeShown() { return UIGame::Instance()->PlayerUpgradeNotifyShown(); }
    // All six currencies are cleared first, so neither the starting balance nor an earlier loop
    // pass can pay for anything.
    static void OnlyAcorns(float value) {
        for (const Type type :
             {Type::AcornCurrency, Type::YellowCheeseCurrency, Type::DiamondCurrency,
              Type::BlueCheeseCurrency, Type::OrangeCheeseCurrency, Type::WhiteCheeseCurrency}) {
            Wallet().SetPlayerCurrency(type, 0.0f);
        }
        Wallet().SetPlayerCurrency(Type::AcornCurrency, value);
    }

    UIPlayerUpgrade* panel = nullptr;
};

// A balance equal to the price buys: the badge, the button and the purchase agree.
TEST_F(UpgradePanel, OneAffordabilityRuleForTheBadgeTheButtonAndThePurchase) {
    struct Case {
        float acorns;
        bool buys;
    };
    for (const Case c : {Case{499.0f, false}, Case{500.0f, true}, Case{501.0f, true}}) {
        SCOPED_TRACE(c.acorns);
        // The badge looks at the other upgrades too, so all ten kinds get the same first price.
        // Otherwise a cheaper one could light it at 499 acorns.
        for (int kind = 0; kind < 10; ++kind) {
            SetPrice(static_cast<Kind>(kind), Level::Level1, {Amount(Type::AcornCurrency, 500.0f)});
        }
        // The passes share one world: the level bought at 500 acorns has to be taken back before
        // the pass with 501.
        Saved().SetPlayerUpgrade(Kind::SlotCapacity, Level::Level0);
        OnlyAcorns(c.acorns);
        // The wallet and the saved level were changed directly, so the rows and the badge are each
        // brought up to date by their own call.
        panel->UpdateUI();
        panel->CheckNotifyShow();
        UIPlayerUpgradeItem& row = Row(Kind::SlotCapacity);
        EXPECT_EQ(BadgeShown(), c.buys);
        EXPECT_EQ(row.PurchaseClickable(), c.buys);
        // The arguments are the current level and the highest one; when they are equal the answer
        // is no, whatever the wallet holds.
        EXPECT_EQ(row.NotifyCanAffordUpgrade(0, 10), c.buys);

        // The purchase is called even when the button is not clickable, so it has to check the
        // wallet itself. At 499 nothing changes, at 500 the wallet ends at 0, and at 501 one acorn
        // is left.
        row.PurchaseUpgrade();
        EXPECT_EQ(Saved().GetPlayerUpgrade(Kind::SlotCapacity), c.buys ? Level::Level1 : Level::Level0);
        EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Type::AcornCurrency),
                        c.buys ? c.acorns - 500.0f : c.acorns);
    }
}

// The price on the buy button reads in the row's text colours: plain when the wallet covers it,
// the cannot-afford text colour when not (never a button's colour).
TEST_F(UpgradePanel, ThePriceTakesTheAffordOrCannotAffordTextColour) {
    for (int kind = 0; kind < 10; ++kind) {
        SetPrice(static_cast<Kind>(kind), Level::Level1, {Amount(Type::AcornCurrency, 500.0f)});
    }
    Saved().SetPlayerUpgrade(Kind::SlotCapacity, Level::Level0);
    // The box and its text are looked up once and read after each redraw, so UpdateUI has to reuse
    // these objects: replacing them would leave both pointers stale.
    const auto* box = Row(Kind::SlotCapacity).gameObject().GetComponentInChildren<CurrencyBoxHolder>(true);
    ASSERT_NE(box, nullptr);
    const auto* price = box->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    ASSERT_NE(price, nullptr);
    for (const bool affordable : {true, false}) {
        SCOPED_TRACE(affordable);
        OnlyAcorns(affordable ? 600.0f : 100.0f);
        panel->UpdateUI();
        const UIPlayerUpgradeItem& row = Row(Kind::SlotCapacity);
        EXPECT_NE(price->GetText().find("500"), std::string::npos);
        EXPECT_EQ(price->GetColor(), row.GetTextColor(affordable));
    }
    // If the two colours were equal, the comparisons in the loop would hold whichever one was
    // used.
    EXPECT_NE(Row(Kind::SlotCapacity).GetTextColor(true), Row(Kind::SlotCapacity).GetTextColor(false));
}

TEST_F(UpgradePanel, BuyingALevelSavesItChargesTheWalletAndRedrawsTheRow) {
    Saved().SetPlayerUpgrade(Kind::MoveSpeed, Level::Level3);
    OnlyAcorns(1000.0f);
    // Opening the panel draws its rows, so the button is ready without a separate UpdateUI.
    panel->Display(true);
    UIPlayerUpgradeItem& row = Row(Kind::MoveSpeed);
    ASSERT_TRUE(row.PurchaseClickable());

    // No redraw is asked for after this call, so the new level and texts below come from the
    // purchase itself.
    row.PurchaseUpgrade();

    EXPECT_EQ(Saved().GetPlayerUpgrade(Kind::MoveSpeed), Level::Level4);
    EXPECT_EQ(row.Level(), Level::Level4);
    // Level 4 of move speed costs 300 acorns in the built-in table.
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Type::AcornCurrency), 700.0f);
    EXPECT_EQ(row.LevelText(), "Level 4 / 10");
    // 0.2 now, 0.25 after the next purchase.
    EXPECT_NE(row.DescriptionText().find("20% → 25%"), std::string::npos) << row.DescriptionText();
}

TEST_F(UpgradePanel, ARowAtItsHighestLevelSellsNothing) {
    // The highest level is read from the table, so the test still holds if levels are added or
    // removed.
    const Level top =
        AssetController::Instance()->HoplinGameDataAsset.GetPlayerUpgradeMaxLevel(Kind::ZapRadius);
    Saved().SetPlayerUpgrade(Kind::ZapRadius, top);
    // With this much money, the refusals below come from the level and not from the price.
    OnlyAcorns(1.0e9f);
    panel->UpdateUI();
    UIPlayerUpgradeItem& row = Row(Kind::ZapRadius);

    EXPECT_FALSE(row.PurchaseClickable());
    EXPECT_FALSE(row.NotifyCanAffordUpgrade(static_cast<int>(top), static_cast<int>(top)));
    EXPECT_NE(row.MaxText().find("<color=green>"), std::string::npos);
    row.PurchaseUpgrade();
    EXPECT_EQ(Saved().GetPlayerUpgrade(Kind::ZapRadius), top);
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Type::AcornCurrency), 1.0e9f);
}

// The side zapper opens once the zap power has reached level 3; until then its row is hidden and
// the badge does not count it.
TEST_F(UpgradePanel, ALockedUpgradeStaysHiddenAndDoesNotLightTheBadge) {
    // The wallet has no diamonds, so the side zapper's 10 acorns are the one first-level price
    // that 100 acorns can pay. A lit badge at this point would mean that the locked row was
    // counted.
    for (int kind = 0; kind < 10; ++kind) {
        SetPrice(static_cast<Kind>(kind), Level::Level1, {Amount(Type::DiamondCurrency, 1.0e6f)});
    }
    SetPrice(Kind::SideZapper, Level::Level1, {Amount(Type::AcornCurrency, 10.0f)});
    OnlyAcorns(100.0f);
    panel->UpdateUI();
    panel->CheckNotifyShow();
    // A hidden row stays in the panel's item list, which is how Row still finds it; only its
    // object is inactive.
    EXPECT_FALSE(Row(Kind::SideZapper).gameObject().ActiveSelf());
    EXPECT_FALSE(BadgeShown());

    // Neither the prices nor the wallet change here. Zap power reaching Level3 is what opens the
    // row.
    Saved().SetPlayerUpgrade(Kind::ZapPower, Level::Level3);
    panel->UpdateUI();
    panel->CheckNotifyShow();
    EXPECT_TRUE(Row(Kind::SideZapper).gameObject().ActiveSelf());
    EXPECT_TRUE(BadgeShown());
}

TEST_F(UpgradePanel, PricesBeyondTheFirstGoToTheSecondLineWithABreakAfterEverySecond) {
    // The acorns go to the primary box, which leaves cheese and diamonds for the second line. The
    // break follows every second entry of that line, so these two give a single break at the end.
    SetPrice(Kind::SlotCapacity, Level::Level1,
             {Amount(Type::AcornCurrency, 10.0f), Amount(Type::YellowCheeseCurrency, 5.0f),
              Amount(Type::DiamondCurrency, 2.0f)});
    OnlyAcorns(10.0f);
    Wallet().SetPlayerCurrency(Type::YellowCheeseCurrency, 5.0f);
    panel->UpdateUI();
    const std::string text = Row(Kind::SlotCapacity).SecondaryCostText();

    const std::size_t cheese = text.find("<sprite name=yellow_cheese>");
    const std::size_t diamond = text.find("<sprite name=diamond>");
    ASSERT_NE(cheese, std::string::npos) << text;
    ASSERT_NE(diamond, std::string::npos) << text;
    EXPECT_LT(cheese, diamond);
    EXPECT_EQ(text.find("acorn"), std::string::npos) << "the first price is in the primary box";
    // Five cheese in the wallet cover five; no diamonds do not cover two.
    EXPECT_NE(text.find("> 5 </gradient>"), std::string::npos) << text;
    // The closing tag shows how an amount was drawn: a covered one ends its gradient, an uncovered
    // one its colour.
    EXPECT_NE(text.find("> 2 </color>"), std::string::npos) << text;
    // "<br>" is four characters long, so a last break that starts four from the end closes the
    // text. The next check finds the same position from the front, which rules out a second break.
    EXPECT_EQ(text.size() - text.rfind("<br>"), 4u) << "one break, at the end";
    EXPECT_EQ(text.find("<br>"), text.rfind("<br>"));
    // Acorns and cheese are covered exactly, but the missing diamonds alone block the purchase.
    EXPECT_FALSE(Row(Kind::SlotCapacity).PurchaseClickable());
}

// Banked pieces that pay for a level light the badge through the panel stack.
TEST_F(UpgradePanel, BankingThatPaysForALevelLightsTheBadge) {
    // The prices are the built-in ones here, so the test relies on the table having a level that
    // these acorns can buy and none that is free.
    OnlyAcorns(0.0f);
    panel->CheckNotifyShow();
    ASSERT_FALSE(BadgeShown());
    Wallet().AddPlayerCurrency(Type::AcornCurrency, 200.0f);
    EXPECT_FALSE(BadgeShown()) << "a plain wallet change leaves the badge to its callers";

    Banking::AnnounceBanked({Amount(Type::AcornCurrency, 200.0f)},
                            PartsCollectableTypes::CollectableSourceType::Furnace);
    EXPECT_TRUE(BadgeShown());
}

// StatText needs no world or tables, so this test does without the fixture. Slot capacity and side
// zapper are counts; the other kinds listed are fractions times 100. Values above 1 are not capped
// (1.25 gives 125%), and a decimal is written only when needed: 0.3333 gives 33.3%, but 0.25 gives
// 25%.
TEST(UpgradeStatText, CountsArePlainNumbersAndFractionsArePercentages) {
    struct Case {
        Kind kind;
        float stat;
        const char* text;
    };
    for (const Case c : {Case{Kind::ZapPower, 0.25f, "25%"}, Case{Kind::SlotCapacity, 12.0f, "12"},
                         Case{Kind::SideZapper, 2.0f, "2"}, Case{Kind::MoveSpeed, 0.15f, "15%"},
                         Case{Kind::HealthRegen, 1.25f, "125%"}, Case{Kind::Health, 0.3333f, "33.3%"},
                         Case{Kind::PullPower, 0.0f, "0%"}}) {
        EXPECT_EQ(UpgradeCostTexts::StatText(c.kind, c.stat), c.text);
    }
}

}  // namespace
