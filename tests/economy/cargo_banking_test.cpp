// The character's cargo and its banking at a furnace: the slots, the capacity bar's reading, the
// credit that lands in the save data in the same step that empties the cargo, and the banking
// wait that completes once on a controller no dialog hides.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/CurrencyItemDisplay.h"
#include "economy/FurnaceView.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "foundation/save/SaveGameController.h"
#include "player/Cargo/Banking.h"
#include "player/Cargo/CargoController.h"
#include "player/Cargo/CargoSlots.h"
#include "player/player_test_scene.h"
#include "support/WorldFixture.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;
using ItemType = CurrencyTypes::ItemType;
using Source = PartsCollectableTypes::CollectableSourceType;

// A currency counter that records when the wallet tells it to count.
class BankedCountDisplay : public CurrencyItemDisplay {
    HOPLIN_COMPONENT(BankedCountDisplay)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    // Records the target value at once and ignores the tween time, so a test can check both how
    // often and when a display is told to count.
    void UpdateDisplayText(float /*tweenDuration*/, float newValue) override { values.push_back(newValue); }
    std::vector<float> values;
};
HOPLIN_REGISTER_COMPONENT(BankedCountDisplay);

// Part is 1 here, which lets the grouping test below see that a grouped record does not take it
// over from its pieces.
Currency Amount(CurrencyType type, float value, ItemType item = ItemType::None) {
    Currency currency;
    currency.CurrencyType = type;
    currency.ItemType = item;
    currency.Value = value;
    currency.Part = 1;
    return currency;
}

// Builds a scene with a save, a wallet, a character, its cargo and a furnace with three magnets.
// Tests either go through the cargo controller's unload or call the character's banking directly.
class CargoBanking : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The player concerns are reset before and after each test, so nothing that one test
        // leaves in them carries over to the next.
        PlayerConcerns::ResetAll();
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        player = player_test::MakePlayer();
        cargo = engine::GameObject::Create("Cargo")->AddComponent<CargoController>();
        furnace = engine::GameObject::Create("Furnace")->AddComponent<FurnaceView>();
        for (int i = 0; i < 3; ++i)
            furnace->_magenetTransformList.emplace_back(&engine::GameObject::Create("Magnet")->transform());
        StepFrames(1);  // the character loads its (empty) saved cargo at its start
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    const SaveList<Currency>& Banked() const { return save->SaveGameData().CurrencySaveData; }
    // A currency without a record reads as 0, the same as a record holding 0; a test that must
    // tell them apart looks at Banked() itself.
    float BankedValue(CurrencyType type) const {
        for (const Currency& entry : Banked())
            if (entry.CurrencyType == type)
                return entry.Value;
        return 0.0f;
    }
    BankedCountDisplay& AcornCounter() {
        auto* counter = engine::GameObject::Create("Counter")->AddComponent<BankedCountDisplay>();
        wallet->RegisterCurrencyItemUI(CurrencyType::AcornCurrency, *counter);
        // Cleared after registering, so the list holds just the updates that come later, whatever
        // registering itself sent.
        counter->values.clear();
        return *counter;
    }
    // Pieces go in one by one and are not merged: two acorn pieces and a diamond make three slots.
    void Carry(std::initializer_list<Currency> pieces) {
        for (const Currency& piece : pieces)
            cargo->AddPartsToSlot(*player, piece);
    }

    SaveGameController* save = nullptr;
    CurrencyController* wallet = nullptr;
    PlayerController* player = nullptr;
    CargoController* cargo = nullptr;
    FurnaceView* furnace = nullptr;
};

TEST_F(CargoBanking, TheUnloadEmptiesTheCargoAndCreditsTheSaveInTheSameStepTheCountUpWaits) {
    // An opening balance of 10 shows that the unload adds to an existing record: 10 + 2 + 3 = 15.
    save->SaveGameData().CurrencySaveData.push_back(Amount(CurrencyType::AcornCurrency, 10));
    BankedCountDisplay& counter = AcornCounter();
    Carry({Amount(CurrencyType::AcornCurrency, 2), Amount(CurrencyType::AcornCurrency, 3),
           Amount(CurrencyType::DiamondCurrency, 1)});
    // Saving the carried pieces first, and asserting that there are three, makes the empty list
    // after the unload a real change.
    cargo->SavePlayerSlot();
    ASSERT_EQ(save->SaveGameData().PlayerSlotList.size(), 3u);

    ASSERT_TRUE(cargo->UnloadAtFurnace(*player, *furnace));
    // No frame has passed: a save written now holds the value and no cargo.
    EXPECT_TRUE(save->SaveGameData().PlayerSlotList.empty());
    EXPECT_EQ(player->InSlotPartsCount(), 0);
    EXPECT_FLOAT_EQ(BankedValue(CurrencyType::AcornCurrency), 15.0f);
    // The acorns join the record that was there and the diamond gets a new one, so three pieces
    // leave two records.
    ASSERT_EQ(Banked().size(), 2u);
    EXPECT_EQ(Banked().back().CurrencyType, CurrencyType::DiamondCurrency)
        << "a new currency goes at the end";
    EXPECT_FLOAT_EQ(Banked().back().Value, 1.0f);
    EXPECT_TRUE(counter.values.empty()) << "the displays count up only when the wait ends";
    EXPECT_TRUE(cargo->IsUnloading());

    // The two steps bracket a wait of 3 seconds: at 2.9 s nothing has been counted, at 3.1 s the
    // banking has ended.
    StepSeconds(2.9f);
    EXPECT_TRUE(counter.values.empty());
    EXPECT_TRUE(cargo->IsUnloading());
    StepSeconds(0.2f);
    // Two acorn pieces give a single update, and it carries the new balance of 15 rather than the
    // 5 that were added.
    ASSERT_EQ(counter.values.size(), 1u);
    EXPECT_FLOAT_EQ(counter.values.back(), 15.0f);
    EXPECT_FALSE(cargo->IsUnloading());
    EXPECT_FLOAT_EQ(BankedValue(CurrencyType::AcornCurrency), 15.0f) << "credited once";
}

TEST_F(CargoBanking, AnUnloadUnderWayRefusesTheNextUntilItsBankingEnds) {
    Carry({Amount(CurrencyType::AcornCurrency, 4)});
    ASSERT_TRUE(cargo->UnloadAtFurnace(*player, *furnace));
    // Cargo can still be picked up while a banking waits; what is refused is the next unload.
    Carry({Amount(CurrencyType::AcornCurrency, 6)});
    StepSeconds(1.0f);
    EXPECT_FALSE(cargo->UnloadAtFurnace(*player, *furnace));
    EXPECT_EQ(player->InSlotPartsCount(), 1) << "a refused unload keeps the cargo";
    // This brings the time since the first unload to 3.5 s, past its wait. The second unload then
    // credits immediately, 4 + 6 = 10, with no further step.
    StepSeconds(2.5f);
    EXPECT_TRUE(cargo->UnloadAtFurnace(*player, *furnace));
    EXPECT_FLOAT_EQ(BankedValue(CurrencyType::AcornCurrency), 10.0f);

    // The second component is still created, but it does not replace the instance that other code
    // looks up.
    EXPECT_FALSE(engine::GameObject::Create("Cargo 2")->AddComponent<CargoController>() == nullptr);
    EXPECT_EQ(CargoController::Instance(), cargo) << "the first cargo controller stays the one";
}

TEST_F(CargoBanking, AnEmptyCargoIsNotUnloaded) {
    // The refusal must leave no trace: a wait started for an empty cargo would block the next real
    // unload until it ran out.
    EXPECT_FALSE(cargo->UnloadAtFurnace(*player, *furnace));
    EXPECT_FALSE(cargo->IsUnloading());
    EXPECT_EQ(cargo->PendingBankings(), 0);
}

TEST_F(CargoBanking, TheBankingWaitCompletesOnceWhileTheCharacterIsHidden) {
    int completed = 0;
    // Banking is called on the character directly, with a counter as callback, so the wait is
    // tested apart from the cargo.
    player->PlayerCollectCurrency(3.0f, {Amount(CurrencyType::YellowCheeseCurrency, 2)}, Source::Furnace,
                                  [&completed] { ++completed; });
    EXPECT_FLOAT_EQ(BankedValue(CurrencyType::YellowCheeseCurrency), 2.0f) << "credited before the wait";
    // Hidden right after the credit, with the whole wait still ahead; a timer that stopped with
    // the character would leave the callback uncalled.
    player->EnablePlayerController(false);  // a dialog hides the character
    StepSeconds(3.5f);
    EXPECT_EQ(completed, 1);
    // Five more seconds give a repeated completion or a second credit time to show.
    StepSeconds(5.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(BankedValue(CurrencyType::YellowCheeseCurrency), 2.0f);

    // The character is still hidden here, so the empty list too is waited out in that state.
    player->PlayerCollectCurrency(3.0f, {}, Source::Furnace, [&completed] { ++completed; });
    StepSeconds(3.5f);
    EXPECT_EQ(completed, 2) << "an empty list banks nothing and still completes";
}

TEST_F(CargoBanking, WithoutTheCargoControllerTheCharacterCarriesNothing) {
    engine::World::Get().Destroy(&cargo->gameObject());
    StepFrames(1);
    EXPECT_EQ(player->InSlotPartsCount(), 0);
    int completed = 0;
    // Without the cargo controller the callback runs inside this call, with no wait of 3 seconds,
    // so a caller that depends on the completion is not left hanging.
    player->PlayerCollectCurrency(3.0f, {Amount(CurrencyType::AcornCurrency, 1)}, Source::Furnace,
                                  [&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
}

TEST_F(CargoBanking, TheSavedCargoComesBackWithTheCharacterAndDeathKeepsOnlyDiamonds) {
    save->SaveGameData().PlayerSlotList = {Amount(CurrencyType::AcornCurrency, 1),
                                           Amount(CurrencyType::DiamondCurrency, 1),
                                           Amount(CurrencyType::WhiteCheeseCurrency, 1)};
    // The fixture's first frame has already loaded an empty cargo, so the list written above has
    // to be loaded explicitly.
    player->LoadPlayerData();
    EXPECT_EQ(player->InSlotPartsCount(), 3);

    // The loss reaches the saved list in the same call: carried and saved cargo both go from three
    // records to the one diamond, so a reload cannot bring the rest back.
    cargo->DropCargoOnDeath(*player);
    ASSERT_EQ(player->InSlotPartsCount(), 1);
    EXPECT_EQ(cargo->Slots().Records()[0].CurrencyType, CurrencyType::DiamondCurrency);
    ASSERT_EQ(save->SaveGameData().PlayerSlotList.size(), 1u);
}

// The next index is the current one plus one, wrapping at the count: from 0 with three magnets it
// runs 1, 2, 0, 1. With no magnets the result is also 0, so a caller must check the list before
// indexing with it.
TEST(CargoSlots, UnloadedPiecesTakeTheMagnetsInTurnStartingWithTheSecond) {
    std::vector<std::size_t> used;
    std::size_t magnet = 0;
    for (int piece = 0; piece < 4; ++piece) {
        magnet = CargoController::NextMagnet(magnet, 3);
        used.push_back(magnet);
    }
    EXPECT_EQ(used, (std::vector<std::size_t>{1, 2, 0, 1}));
    EXPECT_EQ(CargoController::NextMagnet(0, 1), 0u) << "one magnet takes every piece";
    EXPECT_EQ(CargoController::NextMagnet(0, 0), 0u);
}

TEST(CargoSlots, TheCollectorTakesMissionItemsThenCheeseFromTheFront) {
    CargoSlots slots;
    // Yellow cheese stands behind white here, so taking it first shows that the kind decides
    // before the place in the list.
    slots.Replace({Amount(CurrencyType::AcornCurrency, 1), Amount(CurrencyType::WhiteCheeseCurrency, 1),
                   Amount(CurrencyType::Items, 1, ItemType::MissionGuardHat),
                   Amount(CurrencyType::YellowCheeseCurrency, 1)});
    const std::vector<Currency> taken = slots.TakeForCollector(2);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].CurrencyType, CurrencyType::Items);
    EXPECT_EQ(taken[1].CurrencyType, CurrencyType::YellowCheeseCurrency);
    ASSERT_EQ(slots.Count(), 2);
    // What is left is in the order of taking, not of loading: white cheese now comes before the
    // acorn that was loaded first.
    EXPECT_EQ(slots.Records()[0].CurrencyType, CurrencyType::WhiteCheeseCurrency);
    EXPECT_EQ(slots.Records()[1].CurrencyType, CurrencyType::AcornCurrency);

    EXPECT_TRUE(slots.TakeForCollector(0).empty());
    EXPECT_EQ(slots.Count(), 2);
}

TEST(CargoSlots, TheCapacityBarReadsFullOnlyAtExactlyTheCapacity) {
    struct Case {
        int count;
        int capacity;
        bool full;
        std::string label;
    };
    const Case cases[] = {
        {5, 5, true, "Full"},
        {4, 5, false, "Cargo (4/5)"},
        {0, 5, false, "Cargo (0/5)"},
        // A slot buff ended under a full load: the count stands above the capacity.
        {7, 5, false, "Cargo (7/5)"},
    };
    for (const Case& c : cases) {
        // The cargo and full texts are handed in by the caller; below or above the capacity the
        // label appends the count and capacity to the first, at equality it is the second alone.
        const CapacityBarView view = DescribeCapacity(c.count, c.capacity, "Cargo", "Full");
        EXPECT_EQ(view.full, c.full) << c.count << "/" << c.capacity;
        EXPECT_EQ(view.label, c.label);
    }
}

// The groups follow the first appearance of each currency, so the diamond stays ahead of the
// acorns, whose values add up to 2 + 3.5 = 5.5. A group holds a sum, not a piece: its Part is 0
// although the pieces had 1.
TEST(BankingGroups, OneRecordPerCurrencyInFirstSeenOrder) {
    const auto groups = Banking::GroupByCurrency({Amount(CurrencyType::DiamondCurrency, 1),
                                                  Amount(CurrencyType::AcornCurrency, 2),
                                                  Amount(CurrencyType::AcornCurrency, 3.5f)});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].CurrencyType, CurrencyType::DiamondCurrency);
    EXPECT_FLOAT_EQ(groups[1].Value, 5.5f);
    EXPECT_EQ(groups[1].ItemType, ItemType::None);
    EXPECT_EQ(groups[1].Part, 0);
}

}  // namespace
