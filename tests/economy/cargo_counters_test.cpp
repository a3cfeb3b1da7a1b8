// The capacity bar's counters of what is carried, and its shake when the cargo is full.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveGameController.h"
#include "player/Cargo/CargoController.h"
#include "player/Cargo/CargoCounters.h"
#include "player/player_test_scene.h"
#include "support/WorldFixture.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;
using ItemType = CurrencyTypes::ItemType;

// The part count is a parameter because mission items are counted by it and not by their value.
Currency Piece(CurrencyType type, float value, int part = 1, ItemType item = ItemType::None) {
    Currency currency;
    currency.CurrencyType = type;
    currency.ItemType = item;
    currency.Value = value;
    currency.Part = part;
    return currency;
}

// Exact halves go to the even neighbour, so 2.5 shows as 2 and 3.5 as 4. Large counts get no
// thousands separator: 1234.6 becomes 1235.
TEST(CargoCounterText, AcornsAreWholeWithHalvesToEvenAndTheRestKeepOneDecimal) {
    const struct {
        double acorns;
        const char* shown;
    } acorns[] = {{26.0, "26"}, {2.5, "2"}, {3.5, "4"}, {0.4, "0"}, {1234.6, "1235"}};
    for (const auto& row : acorns)
        EXPECT_EQ(FormatAcornCount(row.acorns), row.shown) << row.acorns;
    // Rounding comes first and a zero decimal is then dropped: 1.04 rounds to 1.0 and shows as 1,
    // while 0.06 rounds up to 0.1.
    const struct {
        float amount;
        const char* shown;
    } amounts[] = {{2.5f, "2.5"}, {3.0f, "3"}, {1.04f, "1"}, {0.06f, "0.1"}, {12.0f, "12"}};
    for (const auto& row : amounts)
        EXPECT_EQ(FormatCargoAmount(row.amount), row.shown) << row.amount;
}

TEST(CargoCounterText, TotalsCountEachCurrencyAndTheMissionItemsPartsNotBlueOrOrangeCheese) {
    // The acorns add up to 8 + 9 = 17. The blue cheese has no total here and must not leak into
    // the yellow one, which stays at 1.5.
    const CargoTotals totals = SumCargo({
        Piece(CurrencyType::AcornCurrency, 8.0f),
        Piece(CurrencyType::AcornCurrency, 9.0f),
        Piece(CurrencyType::YellowCheeseCurrency, 1.5f),
        Piece(CurrencyType::BlueCheeseCurrency, 4.0f),
        Piece(CurrencyType::LootBoxKeyTier2, 1.0f),
        Piece(CurrencyType::Items, 0.0f, 2, ItemType::None),
        Piece(CurrencyType::Items, 0.0f, 0, ItemType::PickableAcorn),
    });
    EXPECT_DOUBLE_EQ(totals.acorn, 17.0);
    EXPECT_FLOAT_EQ(totals.yellowCheese, 1.5f);
    EXPECT_FLOAT_EQ(totals.keyT2, 1.0f);
    EXPECT_FLOAT_EQ(totals.diamond, 0.0f);
    // Both item records have a value of 0, so the 2 can come just from the first one's parts.
    EXPECT_EQ(totals.missionItems, 2) << "a record without parts adds no mission item";
    // The optional separates no mission item at all from a record whose item is None, so it is
    // checked before it is read. The PickableAcorn record comes last but has no parts, so it does
    // not replace the name.
    ASSERT_TRUE(totals.missionItem.has_value());
    EXPECT_EQ(*totals.missionItem, ItemType::None) << "the last record with parts names the item";
}

// Wires three counters and the capacity label into a cargo controller by hand, before the first
// frame runs.
class CargoCounters : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerConcerns::ResetAll();
        engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        player = player_test::MakePlayer();
        cargo = engine::GameObject::Create("Cargo")->AddComponent<CargoController>();
        cargo->_counters.acorn = Counter("Acorn");
        cargo->_counters.cheese = Counter("Cheese");
        cargo->_counters.diamond = Counter("Diamond");
        label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
        cargo->_capacitySliderText = label;
        StepFrames(1);
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    // A counter's text inside the container that shows or hides it.
    static engine::ui::Text* Counter(const std::string& name) {
        engine::GameObject* container = engine::GameObject::Create(name + " Counter");
        engine::GameObject* text = engine::GameObject::Create(name + " Text");
        // Shown() reads this parent, so a counter text without a container would give it a null
        // pointer.
        text->transform().SetParent(&container->transform(), false);
        return text->AddComponent<engine::ui::Text>();
    }
    // Hiding works on the container and not on the text, so the container's own active flag is
    // what tells.
    static bool Shown(const engine::ui::Text* counter) {
        return counter->gameObject().transform().Parent()->gameObject().ActiveSelf();
    }

    PlayerController* player = nullptr;
    CargoController* cargo = nullptr;
    engine::ui::Text* label = nullptr;
};

TEST_F(CargoCounters, OnlyTheCarriedCurrenciesShowTheirTotalsAndTheDroppedOnesHide) {
    cargo->AddPartsToSlot(*player, Piece(CurrencyType::AcornCurrency, 8.0f));
    cargo->AddPartsToSlot(*player, Piece(CurrencyType::AcornCurrency, 9.0f));
    cargo->AddPartsToSlot(*player, Piece(CurrencyType::DiamondCurrency, 1.0f));
    const CargoCounterLabels& counters = cargo->_counters;
    // No frame is stepped after the pieces are added: the counters are brought up to date within
    // AddPartsToSlot itself.
    EXPECT_TRUE(Shown(counters.acorn.Get()));
    EXPECT_EQ(counters.acorn.Get()->GetText(), "17");
    EXPECT_TRUE(Shown(counters.diamond.Get()));
    EXPECT_EQ(counters.diamond.Get()->GetText(), "1");
    // No cheese was carried, so its container has to be hidden rather than show a zero.
    EXPECT_FALSE(Shown(counters.cheese.Get()));

    cargo->DropCargoOnDeath(*player);
    EXPECT_FALSE(Shown(counters.acorn.Get())) << "only the diamond outlives a knock-out";
    EXPECT_TRUE(Shown(counters.diamond.Get()));
}

TEST_F(CargoCounters, TheFullCargoShakeSwingsTheLabelAndLeavesItWhereItRestsEvenWhenRestarted) {
    cargo->PlaySlotCapacityFullAnimation();
    // This lands early in the first swing of 0.28 s, while the label is still on its left side.
    StepSeconds(0.05f);
    EXPECT_LT(label->gameObject().transform().LocalPosition().x, 0.0f) << "out to the left first";
    StepSeconds(0.5f);
    // The restart comes 0.55 s in, during the second swing (0.28 s to 0.56 s). A shake that took
    // the label's place at that moment as its rest would leave it displaced at the end.
    cargo->PlaySlotCapacityFullAnimation();
    EXPECT_TRUE(cargo->IsShakingCapacityLabel());
    // Seven swings of 0.28 s each.
    StepSeconds(7 * 0.28f + 0.1f);
    EXPECT_FALSE(cargo->IsShakingCapacityLabel());
    // The resting place is the x of 0 that the label had before the first shake.
    EXPECT_FLOAT_EQ(label->gameObject().transform().LocalPosition().x, 0.0f);
}

}  // namespace
