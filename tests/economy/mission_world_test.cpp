// The mission chain in the real game scene: the packs a collect mission names drop its item while
// it is open, the HUD panel keeps one pooled row per current mission, and the target indicator
// is switched for the first mission's kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <vector>

#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "economy/PartsCollectableView.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "mission_rows.h"
#include "support/AgeGate.h"
#include "support/WorldFixture.h"
#include "ui/TargetIndicator.h"
#include "world/rooms/RoomController.h"

namespace {

using ID = MissionTypes::MissionIDType;
using Kind = MissionCompleteCondition::ConditionType;
using PackId = HoplinGameDataKeys::EnemyPackDataIDType;
using ItemType = CurrencyTypes::ItemType;
using mission_test::Row;

// Runs against the loaded game scene instead of objects built by hand. A test writes rows into the
// live mission table, makes ids current in the world save, and then watches packs, panel rows and
// indicator react through the controller.
class MissionWorld : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneManager::LoadSceneNow("Game");
        StepFrames(10);
        // The lookups below come after the age gate has been answered. When there was a gate, ten
        // more frames pass so that its closing has taken effect first.
        if (engine::test::AnswerAgeGateThroughItsControls())
            StepFrames(10);
        missions = MissionController::Instance();
        rooms = RoomController::Instance();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(missions, nullptr);
        ASSERT_NE(rooms, nullptr);
        table = AssetController::Instance()->MissionAsset();
    }

    static WorldData& World() { return *SaveGameController::SavedWorld(); }
    void MakeCurrent(std::initializer_list<ID> ids) { mission_test::MakeCurrent(World(), *missions, ids); }
    bool IndicatorOn() const { return missions->MissionIndicator()->gameObject().ActiveSelf(); }

    // Kills exactly one enemy, the first live one, so a caller can expect exactly one drop. A pack
    // with nobody alive records a failure but doesn't stop the test.
    void KillOneEnemyOf(EnemyPackView& pack) {
        for (const engine::Ref<engine::GameObject>& body : pack.Bodies()) {
            // A body reference can be empty and a body can be switched off; both count as no enemy
            // and the search moves on.
            EnemyView* enemy = body && body->ActiveInHierarchy() ? body->GetComponent<EnemyView>() : nullptr;
            if (!enemy)
                continue;
            enemy->TakeDamage(1.0e6f, ZapperBeamTypes::ZapperBeamType::PrimaryAttack, true);
            // The death and its drop get five frames to play out before the caller counts what
            // lies on the floor.
            StepFrames(5);
            return;
        }
        ADD_FAILURE() << "the pack has no live enemy";
    }
    static int HatsOnTheFloor() {
        std::vector<PartsCollectableView*> pieces;
        engine::World::Get().FindObjectsOfType(pieces);
        return static_cast<int>(
            std::count_if(pieces.begin(), pieces.end(), [](const PartsCollectableView* piece) {
                // Only pieces active in the hierarchy count, so one that is switched off is not
                // taken for a hat on the floor.
                return piece->gameObject().ActiveInHierarchy() &&
                       piece->CurrencyValue().ItemType == ItemType::MissionGuardHat;
            }));
    }

    MissionController* missions = nullptr;
    RoomController* rooms = nullptr;
    MissionAsset* table = nullptr;
};

TEST_F(MissionWorld, TheNamedPacksDropTheMissionItemOnlyWhileTheMissionIsOpen) {
    // The 2 is the number of hats the mission wants, which is why two reported hats finish it
    // further down.
    MissionData hats = Row(Kind::CollectItems, 2);
    hats.CompleteCondition.ConditionParts = ItemType::MissionGuardHat;
    hats.CompleteCondition.DropFromPacks = true;
    hats.CompleteCondition.ConditionEnemyIDList = {PackId::R2ID0, PackId::R2ID3};
    table->SetMissionData(ID::ID80, hats);
    EnemyPackView* first = rooms->FindPackView(PackId::R2ID0);
    EnemyPackView* second = rooms->FindPackView(PackId::R2ID3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The pack may have drops of its own, so the list is measured before the mission opens and
    // later sizes are compared with this one.
    const std::size_t ownDrops = first->CurrencyDropData.size();

    MakeCurrent({ID::ID80});
    EXPECT_TRUE(first->MissionDropEnabled());
    EXPECT_TRUE(second->MissionDropEnabled());
    // Opening the mission already added the hat to the pack. This second check must find it there:
    // a size of ownDrops + 2 would mean it was added again.
    missions->CheckCurrentMissionCompletion();
    EXPECT_EQ(first->CurrencyDropData.size(), ownDrops + 1)
        << "the item is listed once, however often it is checked";
    EXPECT_TRUE(IndicatorOn()) << "the indicator points at the packs";
    // No hat before the kill proves that the one counted after it came from that kill.
    EXPECT_EQ(HatsOnTheFloor(), 0);
    KillOneEnemyOf(*first);
    EXPECT_EQ(HatsOnTheFloor(), 1) << "a kill of a named pack drops the mission item";

    // Hats are reported straight to the controller, one per call, so completion doesn't depend on
    // the player walking over a piece.
    missions->CheckAndAddObjective(ItemType::MissionGuardHat, false);
    missions->CheckAndAddObjective(ItemType::MissionGuardHat, false);
    ASSERT_TRUE(World().GetCurrentMissionSaveData(ID::ID80)->IsCompleted);
    EXPECT_FALSE(first->MissionDropEnabled());
    EXPECT_FALSE(second->MissionDropEnabled());
    EXPECT_EQ(first->CurrencyDropData.size(), ownDrops) << "the pack drops its own list again";
    EXPECT_FALSE(IndicatorOn()) << "a finished mission points at nothing";
}

TEST_F(MissionWorld, ThePanelKeepsOneRowPerCurrentMissionAndTheClaimedOneLeaves) {
    MissionData kill = Row(Kind::KillEnemies, 1);
    kill.CompleteCondition.ConditionEnemyIDList = {PackId::R1ID0};
    MissionData upgradeRow = Row(Kind::AnyPlayerUpgrade);
    // The follow-up is named explicitly because ID91, the next id in number, is current already;
    // claiming ID90 has to bring in ID92.
    upgradeRow.CustomNextMission = true;
    upgradeRow.NextMission = ID::ID92;
    table->SetMissionData(ID::ID90, upgradeRow);
    table->SetMissionData(ID::ID91, kill);
    table->SetMissionData(ID::ID92, Row(Kind::MiscCount, 5));
    // ID90 stands first and so decides the indicator. ID95 is made current with no row written for
    // it here.
    MakeCurrent({ID::ID90, ID::ID91, ID::ID95});

    MissionUIItemView* upgrade = missions->MissionRow(ID::ID90);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(missions->MissionRow(ID::ID91), nullptr);
    EXPECT_EQ(missions->MissionRow(ID::ID95), nullptr) << "an id without a table row gets no row";
    EXPECT_FALSE(IndicatorOn()) << "an upgrade mission has no place to point at";
    missions->InitializeMissionController();
    // Comparing pointers shows that the very same row object is reused, which an equal-looking new
    // row would not satisfy.
    EXPECT_EQ(missions->MissionRow(ID::ID90), upgrade) << "a rebuild sets the same row up again";

    missions->CheckAndAddObjective(Kind::AnyPlayerUpgrade);
    EXPECT_TRUE(upgrade->HasCompleted());
    // Completion alone leaves the row in place; the click claims the mission, and that releases
    // the row and starts ID92.
    upgrade->OnClickButton();
    EXPECT_EQ(missions->MissionRow(ID::ID90), nullptr) << "the claimed mission's row went back to its pool";
    // The pointer is still good after the claim because the row is switched off and kept, not
    // destroyed.
    EXPECT_FALSE(upgrade->gameObject().ActiveSelf());
    EXPECT_NE(missions->MissionRow(ID::ID92), nullptr) << "the next mission got a row";
    EXPECT_NE(missions->MissionRow(ID::ID91), nullptr);
    // With ID90 gone, ID91 is first in line ahead of the newly added ID92, so its pack R1ID0
    // decides the indicator.
    EXPECT_TRUE(IndicatorOn()) << "the kill mission leads now and points at its pack";
}

}  // namespace
