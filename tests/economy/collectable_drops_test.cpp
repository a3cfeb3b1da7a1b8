// Collectable pieces in the world: a drop lands, floats, blinks in its last quarter and leaves
// at the end of its live time unless it lasts; a reward pack is recorded once however many of
// its pieces are taken; the furnace's smoke follows how full the melted load was.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/FurnaceView.h"
#include "economy/PartsCollectableView.h"
#include "engine/core/GameObject.h"
#include "foundation/save/SaveGameController.h"
#include "player/player_test_scene.h"
#include "support/WorldFixture.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;
using ItemType = CurrencyTypes::ItemType;
using State = PartsCollectableTypes::StateType;
using Source = PartsCollectableTypes::CollectableSourceType;

// Value and part count are fixed, as these tests turn on the currency, the item and the piece's
// state.
Currency Entry(CurrencyType type, ItemType item = ItemType::None) {
    Currency entry;
    entry.CurrencyType = type;
    entry.ItemType = item;
    entry.Value = 5.0f;
    entry.Part = 1;
    return entry;
}

class CollectableDrops : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        player_test::MakeWorld();
        StepFrames(1);
        player_test::StartPlaying();
    }

    // Makes a piece with a child named Root, which is there before the view is added, and runs
    // Setup on it so that it starts in the state of a copy in use.
    PartsCollectableView& MakePiece() {
        engine::GameObject* object = engine::GameObject::Create("Piece");
        engine::GameObject::Create("Root", &object->transform());
        auto* piece = object->AddComponent<PartsCollectableView>();
        piece->Setup(WorldTypes::ObjectType::PartsCollectable);
        return *piece;
    }

    SaveGameController* save = nullptr;
};

TEST_F(CollectableDrops, ADropLandsBlinksInItsLastQuarterAndLeavesAtTheEndOfItsLiveTime) {
    PartsCollectableView& piece = MakePiece();
    // The 30 is the live time in seconds, and the flag after it belongs to the same request that
    // the mission item test below sees overruled.
    piece.InitializeCollectableDrop(Entry(CurrencyType::AcornCurrency), {0, 0, 0}, {0, 0, 0}, 8.0f, 30.0f,
                                    true, Source::World);
    EXPECT_EQ(piece.CurrentState(), State::Dropping);
    StepSeconds(1.0f);
    ASSERT_EQ(piece.CurrentState(), State::Collectable);
    // An acorn entry carries no item of its own (None), yet the piece reports MetalParts as its
    // collectable type.
    EXPECT_EQ(piece.CurrentCollectableType(), ItemType::MetalParts);

    // The last quarter of 30 s begins after 22.5 s. At 23 s from the drop there is still no
    // blinking and at 24 s there is, which fits a live time that runs from the landing and not
    // from the drop.
    StepSeconds(22.0f);
    EXPECT_FALSE(piece.IsBlinking());
    StepSeconds(1.0f);
    EXPECT_TRUE(piece.IsBlinking());
    EXPECT_TRUE(piece.gameObject().ActiveSelf());
    // The total is now 31 s from the drop, enough for the landing and the full 30 s.
    StepSeconds(7.0f);
    EXPECT_FALSE(piece.gameObject().ActiveSelf()) << "back to its pool after 30 seconds";
}

TEST_F(CollectableDrops, SomeMissionItemsStayOnTheFloorWhateverTheDropperAsked) {
    PartsCollectableView& pylon = MakePiece();
    // The arguments are the same 30 s and flag as for the acorn drop, so the different outcome
    // comes from the item alone.
    pylon.InitializeCollectableDrop(Entry(CurrencyType::Items, ItemType::MissionBigJohnPylon), {0, 0, 0},
                                    {0, 0, 0}, 8.0f, 30.0f, true, Source::World);
    // The requested 30 is replaced by -1, the value for a piece without an end; code that reads
    // the duration must not take it as a time.
    EXPECT_FLOAT_EQ(pylon.LiveDuration(), -1.0f);
    StepSeconds(40.0f);
    EXPECT_EQ(pylon.CurrentState(), State::Collectable);
    EXPECT_FALSE(pylon.IsBlinking());
    EXPECT_TRUE(pylon.gameObject().ActiveSelf());
}

TEST_F(CollectableDrops, ARewardPackIsRecordedOnceHoweverManyOfItsPiecesAreTaken) {
    using IDType = HoplinGameDataKeys::IDType;
    PartsCollectableView& first = MakePiece();
    PartsCollectableView& second = MakePiece();
    // Both pieces carry the same pack ID, as pieces of one reward do.
    first.InitializeCollectableReward(Entry(CurrencyType::AcornCurrency), IDType::ID3, Source::World);
    second.InitializeCollectableReward(Entry(CurrencyType::AcornCurrency), IDType::ID3, Source::World);
    engine::Transform& carrier = engine::GameObject::Create("Carrier")->transform();

    first.SetPartsCollectByPlayer(&carrier, &carrier);
    // The second piece is taken twice, so the single entry has to survive both another piece of
    // the pack and a repeated call on one piece.
    second.SetPartsCollectByPlayer(&carrier, &carrier);
    second.SetPartsCollectByPlayer(&carrier, &carrier);
    const auto& found = save->SaveGameData().WorldData.RewardPackCollectedID;
    EXPECT_EQ(std::count(found.begin(), found.end(), IDType::ID3), 1);
    EXPECT_EQ(first.CurrentState(), State::CollectingToTransmitter);
    EXPECT_TRUE(second.isCollected());
}

TEST_F(CollectableDrops, TheFurnaceSmokesInProportionToTheMeltedLoad) {
    struct Case {
        float fill;
        float rate;
    };
    // The rate rises in steps and not smoothly: a fill of 0.1 gives no smoke, 0.15 already gives
    // 2.5, and between 0.8 and 0.83 it doubles from 10 to 20.
    for (const Case c :
         {Case{0.1f, 0.0f}, Case{0.15f, 2.5f}, Case{0.5f, 5.0f}, Case{0.8f, 10.0f}, Case{0.83f, 20.0f}})
        EXPECT_FLOAT_EQ(FurnaceView::SmokeEmissionRate(c.fill), c.rate) << c.fill;

    FurnaceView* furnace = engine::GameObject::Create("Furnace")->AddComponent<FurnaceView>();
    furnace->AddMeltCount();
    furnace->AddMeltCount();
    EXPECT_EQ(furnace->MeltCount(), 2);
    // At 0.7 s the wait of 0.75 s is not over, so the furnace still counts as melting.
    StepSeconds(0.7f);
    EXPECT_TRUE(furnace->IsMelting());
    furnace->AddMeltCount();  // a later piece restarts the wait
    // Now 1.4 s have passed since the first two pieces but 0.7 s since the third; without the
    // restart the count would already be back at 0.
    StepSeconds(0.7f);
    EXPECT_EQ(furnace->MeltCount(), 3);
    // This makes 0.9 s since the third piece. The burst ends the melting and clears the count, so
    // the next load starts from zero.
    StepSeconds(0.2f);
    EXPECT_FALSE(furnace->IsMelting()) << "the burst comes 0.75 s after the last piece";
    EXPECT_EQ(furnace->MeltCount(), 0);
    EXPECT_TRUE(furnace->IsActive()) << "no repairable powers it";
}

}  // namespace
