// The world label that counts down to the respawn of the packs it watches.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/WallClock.h"
#include "entities/WorldCountDownUIView.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "support/WorldFixture.h"

namespace {

using PackId = HoplinGameDataKeys::EnemyPackDataIDType;
constexpr std::int64_t kNow = 1767081600;

class CountDownLabel : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::WallClock::SetFake(kNow);
        // `Save` writes through the controller's saved world, so the controller must exist and
        // have run a frame before a test starts.
        engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        StepFrames(1);
    }
    void TearDown() override {
        engine::WallClock::ClearFake();
        WorldFixture::TearDown();
    }

    // The label watches the first two packs of the second room; R2ID2 is not watched.
    void MakeLabel() {
        engine::GameObject* holder = engine::GameObject::Create("Count Down");
        // The holder stays inactive until the label's fields are filled, so the label does not
        // start with an empty watch list or null pointers.
        holder->SetActive(false);
        // The label hides this child and not its own object, which stays active to keep the
        // countdown running.
        root_ = engine::GameObject::Create("Root", &holder->transform());
        text_ = engine::GameObject::Create("Text", &root_->transform())->AddComponent<engine::ui::Text>();
        label_ = holder->AddComponent<WorldCountDownUIView>();
        label_->_listenEnemyIDList = {PackId::R2ID0, PackId::R2ID1};
        label_->_countDownText = text_;
        label_->_rootGameObject = root_;
        holder->SetActive(true);
    }

    // A pack's record, as its last kill or spawn wrote it.
    static void Save(PackId pack, int liveCount, float secondsToRespawn) {
        // The respawn is given relative to the clock: with the fake at kNow, 90 seconds are stored
        // as kNow + 90.
        SaveGameController::SavedWorld()->SaveEnemyPackSaveData(pack, liveCount, secondsToRespawn);
    }

    WorldCountDownUIView* label_ = nullptr;
    engine::GameObject* root_ = nullptr;
    engine::ui::Text* text_ = nullptr;
};

TEST_F(CountDownLabel, ShowsNothingUntilAWatchedPackHasARecordAndReadsTheRecordsAfterStart) {
    Save(PackId::R2ID0, 0, 90.0f);
    MakeLabel();
    StepFrames(1);
    EXPECT_FALSE(root_->ActiveSelf()) << "hidden from the start";
    EXPECT_EQ(label_->NextSpawnTime(), -1);

    StepSeconds(WorldCountDownUIView::kFirstCheckDelaySeconds + 0.1f);
    // Stepping frames does not move the fake clock, so the respawn still reads exactly 90 seconds
    // ahead and shows as 01:30.
    EXPECT_EQ(label_->NextSpawnTime(), kNow + 90);
    EXPECT_TRUE(root_->ActiveSelf());
    EXPECT_EQ(text_->GetText(), "01:30");

    engine::WallClock::AdvanceFake(31.0);
    StepFrames(1);
    EXPECT_EQ(text_->GetText(), "00:59");
    // 31 + 59 = 90: the clock lands exactly on the respawn time, and zero seconds left already
    // hides the label.
    engine::WallClock::AdvanceFake(59.0);
    StepFrames(1);
    EXPECT_FALSE(root_->ActiveSelf()) << "the respawn is due";
}

TEST_F(CountDownLabel, ShowsTheEarliestRespawnWhileAllWatchedPacksAreEmptyAndHidesWhenOneIsBack) {
    MakeLabel();
    StepFrames(1);
    Save(PackId::R2ID0, 0, 300.0f);
    label_->CheckAndSetupCountDown(PackId::R2ID0);
    Save(PackId::R2ID1, 0, 120.0f);
    label_->CheckAndSetupCountDown(PackId::R2ID1);
    EXPECT_EQ(label_->NextSpawnTime(), kNow + 120);

    // Ten seconds would win over 120 if this pack were watched.
    Save(PackId::R2ID2, 0, 10.0f);
    label_->CheckAndSetupCountDown(PackId::R2ID2);
    EXPECT_EQ(label_->NextSpawnTime(), kNow + 120) << "a pack it does not watch changes nothing";
    label_->CheckAndSetupCountDown(PackId::R3ID0);
    EXPECT_EQ(label_->NextSpawnTime(), kNow + 120) << "nor does a pack without a record";

    // One living enemy in one watched pack is enough to end the countdown, though the other pack
    // is still empty and due at kNow + 300.
    Save(PackId::R2ID1, 1, 120.0f);
    label_->CheckAndSetupCountDown(PackId::R2ID1);
    EXPECT_EQ(label_->NextSpawnTime(), -1);
    StepFrames(1);
    EXPECT_FALSE(root_->ActiveSelf());
}

}  // namespace
