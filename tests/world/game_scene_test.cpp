// The real game scene, started directly: nine rooms restored from the save data, their packs
// and reward pieces spawned from the pools at their spawn points in the numbers the content
// tables define, and the world in its playing state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "economy/PartsCollectableView.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/util/WallClock.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "support/AgeGate.h"
#include "support/WorldFixture.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"
#include "world/spawning/RewardPackView.h"

namespace {

using RoomType = RoomTypes::RoomType;
using PackId = HoplinGameDataKeys::EnemyPackDataIDType;
using RewardId = HoplinGameDataKeys::IDType;

// Saved spawn times are written as offsets from this value, so the expected ones can be compared
// exactly.
constexpr std::int64_t kNow = 1'900'000'000;

// Both sums start at zero, which the counting relies on when it creates a room's entry on first
// access.
struct RoomCounts {
    int enemies = 0;
    int rewards = 0;
};

// Loading the scene is left to each case and is not part of SetUp, because the restoring case has
// to write a save file first. All cases run on a faked wall clock, so respawn times do not depend
// on when the tests are run.
class GameScene : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::WallClock::SetFake(kNow);
    }
    void TearDown() override {
        // The faked time is global, so it must be cleared or it would reach tests outside this
        // fixture.
        engine::WallClock::ClearFake();
        WorldFixture::TearDown();
    }

    void StartGameScene() {
        engine::SceneManager::LoadSceneNow("Game");
        StepFrames(10);
        // When the age gate had to be answered, the scene gets another ten frames to finish what
        // waited behind it.
        if (engine::test::AnswerAgeGateThroughItsControls())
            StepFrames(10);
        // The cases use both instances without checking them again, so their absence is reported
        // here.
        ASSERT_NE(RoomController::Instance(), nullptr);
        ASSERT_NE(AssetController::Instance(), nullptr);
    }

    // What the tables say each room stands with after start: every pack full (unless it never
    // spawns) and every reward piece, for a save without pack records or collected rewards.
    static std::map<RoomType, RoomCounts> CountsFromTheTables(bool firstRoomTutorialDone) {
        // Reads the tables through the running AssetController, so it can only be called once one
        // exists in the current world.
        const HoplinGameDataAsset& data = AssetController::Instance()->HoplinGameDataAsset;
        std::map<RoomType, RoomCounts> counts;
        // Goes through every room number, so rooms without packs get an entry of zeros too and a
        // later at() finds each of them.
        for (int number = 0; number < RoomTypes::kRoomCount; ++number) {
            const auto room = static_cast<RoomType>(number);
            RoomCounts& roomCounts = counts[room];
            // With the tutorial done the first room has no enemy packs, but its rewards are still
            // counted below.
            if (!(firstRoomTutorialDone && room == RoomType::Room0)) {
                // For example, rows of 4 and 3 enemies with a spawn rate of 30 and one of 5 with a
                // rate of -1 give 4 + 3 + 0 = 7.
                for (const EnemyPackData* row : data.GetEnemyPackDataList(room))
                    roomCounts.enemies += row->SpawnRate == -1 ? 0 : row->NumberOfEnemies;
            }
            for (const RewardPackData* row : data.GetRewardPackDataList(room))
                roomCounts.rewards += row->GetNumberOfReward();
        }
        return counts;
    }

    // Counted in the world itself, not in the views' bookkeeping.
    static int EnemiesStanding() {
        std::vector<engine::Component*> components;
        engine::World::Get().FindObjectsOfType(components);
        std::vector<const engine::GameObject*> enemies;
        for (const engine::Component* component : components) {
            const engine::GameObject& object = component->gameObject();
            // The search returns components, so an enemy with five of them turns up five times.
            // Each object is added once, by its address.
            if (object.CompareTag("Enemy") &&
                std::find(enemies.begin(), enemies.end(), &object) == enemies.end())
                enemies.push_back(&object);
        }
        return static_cast<int>(enemies.size());
    }

    static std::vector<const PartsCollectableView*> RewardPiecesStanding() {
        std::vector<PartsCollectableView*> pieces;
        engine::World::Get().FindObjectsOfType(pieces);
        std::vector<const PartsCollectableView*> standing;
        for (const PartsCollectableView* piece : pieces) {
            // A piece that is inactive, or sits below an inactive parent, does not stand in the
            // world and is left out.
            if (piece->gameObject().ActiveInHierarchy())
                standing.push_back(piece);
        }
        return standing;
    }
};

// Checks the numbers twice against the tables: room by room from what the pack views report, then
// in total from the objects found in the world. A view that miscounts its own spawns would pass
// the first check but not the second.
TEST_F(GameScene, EveryRoomStandsWithTheEnemiesAndRewardPiecesItsTablesDefine) {
    StartGameScene();
    const RoomController* rooms = RoomController::Instance();
    EXPECT_EQ(rooms->RoomViewCount(), 9);
    EXPECT_EQ(rooms->RoomsInitialized(), 9);
    ASSERT_NE(WorldController::Instance(), nullptr);
    EXPECT_EQ(WorldController::Instance()->CurrentGameState(), WorldTypes::GameStateType::GamePlaying);

    const std::map<RoomType, RoomCounts> expected = CountsFromTheTables(false);
    int enemies = 0;
    int rewards = 0;
    for (const auto& view : rooms->_areaViewList) {
        const RoomType room = view->GetRoomType();
        SCOPED_TRACE(engine::EnumName(room));
        EXPECT_TRUE(view->RoomIsReady());
        int roomEnemies = 0;
        for (const auto& pack : view->EnemyPackViewList())
            roomEnemies += pack->CurrentNumberOfEnemies();
        int roomRewards = 0;
        for (const auto& pack : view->RewardPackList())
            roomRewards += pack->CurrentNumberOfReward();
        EXPECT_EQ(roomEnemies, expected.at(room).enemies);
        EXPECT_EQ(roomRewards, expected.at(room).rewards);
        // The totals add up the expected numbers and not the reported ones, which keeps the count
        // in the world independent of the views.
        enemies += expected.at(room).enemies;
        rewards += expected.at(room).rewards;
    }
    // Without enemies or rewards in the tables all comparisons would hold as 0 == 0, so empty
    // content has to fail.
    ASSERT_GT(enemies, 0) << "the default content has enemy packs";
    ASSERT_GT(rewards, 0) << "the default content has reward packs";
    EXPECT_EQ(EnemiesStanding(), enemies);
    EXPECT_EQ(static_cast<int>(RewardPiecesStanding().size()), rewards);

    // A fresh start has nothing to catch up, so it writes no pack record.
    EXPECT_TRUE(SaveGameController::Instance()->SaveGameData().WorldData.EnemyPackSaveDataList.empty());
}

// Each piece carries the entry of its pack it stands for and the pack's id, so that taking it
// can pay the right amount and record the right pack.
TEST_F(GameScene, EveryRewardPieceCarriesItsEntryAndItsPacksId) {
    StartGameScene();
    const HoplinGameDataAsset& data = AssetController::Instance()->HoplinGameDataAsset;
    // Counts the pieces looked at, so that the case cannot pass when the loops find nothing to
    // check.
    int pieces = 0;
    for (const auto& view : RoomController::Instance()->_areaViewList) {
        for (const auto& pack : view->RewardPackList()) {
            const RewardPackData& row = *pack->PackData;
            // Fatal because the loop uses one index for both lists: piece k stands for entry k of
            // the pack's row.
            ASSERT_EQ(pack->RewardPartsViewList().size(), row.RewardPackList.size());
            for (std::size_t k = 0; k < row.RewardPackList.size(); ++k) {
                // Checked before use, as a place in the list may hold no piece.
                const PartsCollectableView* piece = pack->RewardPartsViewList()[k].Get();
                ASSERT_NE(piece, nullptr);
                const Currency& entry = row.RewardPackList[k];
                EXPECT_EQ(piece->CurrencyValue().CurrencyType, entry.CurrencyType);
                EXPECT_EQ(piece->CurrencyValue().ItemType, entry.ItemType);
                EXPECT_FLOAT_EQ(piece->CurrencyValue().Value, entry.Value);
                EXPECT_EQ(piece->CurrencyValue().Part, entry.Part);
                EXPECT_TRUE(piece->IsRewardPack());
                EXPECT_EQ(piece->RewardPackID(), data.GetRewardPackID(row));
                EXPECT_EQ(piece->CurrentState(), PartsCollectableView::StateType::Collectable);
                EXPECT_EQ(piece->SourceType(), PartsCollectableView::CollectableSourceType::World);
                EXPECT_FALSE(piece->isCollected());
                ++pieces;
            }
        }
    }
    EXPECT_GT(pieces, 0);
}

// Calls the static mapping directly, so no scene is loaded. Most currencies have a fixed item of
// their own, Items takes the one named in the entry, and a currency without a piece gives back the
// second argument.
TEST_F(GameScene, RewardPieceItemFollowsItsCurrency) {
    using Kind = CurrencyTypes::CurrencyType;
    using Item = CurrencyTypes::ItemType;
    const struct {
        Kind currency;
        Item own;
        Item shown;
    } cases[] = {
        {Kind::AcornCurrency, Item::None, Item::MetalParts},
        {Kind::YellowCheeseCurrency, Item::None, Item::YellowCheeseParts},
        {Kind::DiamondCurrency, Item::None, Item::DiamondParts},
        {Kind::BlueCheeseCurrency, Item::None, Item::BlueCheeseParts},
        {Kind::WhiteCheeseCurrency, Item::None, Item::WhiteCheeseParts},
        {Kind::Items, Item::MissionJetPack, Item::MissionJetPack},
        {Kind::LootBoxKeyTier2, Item::None, Item::LootBoxKeyItem_Tier2},
        // No piece of its own: the piece keeps what it showed.
        {Kind::OrangeCheeseCurrency, Item::None, Item::DiamondParts},
    };
    for (const auto& c : cases) {
        Currency entry;
        // Each entry starts from a default Currency, so only the two fields that the mapping is
        // tested on are set.
        entry.CurrencyType = c.currency;
        entry.ItemType = c.own;
        EXPECT_EQ(PartsCollectableView::ItemTypeOf(entry, Item::DiamondParts), c.shown)
            << engine::EnumName(c.currency);
    }
}

// A returning player: the first room's tutorial is done, some packs lost enemies while the game
// was closed, and one reward pack was already taken.
TEST_F(GameScene, ASavedGameRestoresWithPacksCaughtUpAndCollectedRewardsLeftOut) {
    // Works with two worlds. The first holds just the save and asset controllers and serves to
    // read the tables and write a save file; the second loads the real scene from that file. Only
    // copies, ids and counts may cross the restart.
    engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
    StepFrames(1);
    // The tables, read once to find the rows to save against.
    engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    StepFrames(1);
    const HoplinGameDataAsset& data = AssetController::Instance()->HoplinGameDataAsset;
    std::vector<const EnemyPackData*> packs;
    for (const EnemyPackData* row : data.GetEnemyPackDataList(RoomType::Room1)) {
        // A positive rate gives a period to reckon with. At least three enemies means that two
        // respawns do not fill the pack, so a count of 2 shows the periods that passed and not the
        // pack's limit.
        if (row->SpawnRate > 0 && row->NumberOfEnemies >= 3)
            packs.push_back(row);
    }
    ASSERT_GE(packs.size(), 2u) << "the second room has two packs that respawn";
    // Copies: the tables go with this first world.
    const EnemyPackData behind = *packs[0];
    const EnemyPackData waiting = *packs[1];
    const std::vector<const RewardPackData*> rewardRows = data.GetRewardPackDataList(RoomType::Room1);
    ASSERT_FALSE(rewardRows.empty());
    const RewardId taken = data.GetRewardPackID(*rewardRows.front());
    const int takenPieces = rewardRows.front()->GetNumberOfReward();
    // Ids and counts are taken while the tables are still loaded, since the rows cannot be reached
    // after the restart.
    const PackId behindId = data.GetEnemyID(*packs[0]);
    const PackId waitingId = data.GetEnemyID(*packs[1]);

    {
        SaveGameData& saved = SaveGameController::Instance()->SaveGameData();
        TutorialSaveData done;
        done.TutorialCompleted = true;
        saved.WorldData.SaveTutorialData(RoomType::Room0, done);
        // Empty since two and a half spawn periods: two respawns fell due.
        EnemyPackSaveData emptied;
        emptied.PackId = behindId;
        emptied.CurrentNumberOfEnemies = 0;
        // The cast drops a fraction but does not change the result. A rate of 5 gives 12.5, cut to
        // 12, which still holds two whole periods and not a third.
        emptied.NextSpawnTime = kNow - static_cast<std::int64_t>(2.5 * behind.SpawnRate);
        saved.WorldData.EnemyPackSaveDataList.push_back(emptied);
        // One enemy short, its respawn still ahead.
        EnemyPackSaveData shortOfOne;
        shortOfOne.PackId = waitingId;
        shortOfOne.CurrentNumberOfEnemies = waiting.NumberOfEnemies - 1;
        // Only five seconds ahead of the faked time, so the restored timer can be compared with 5.
        shortOfOne.NextSpawnTime = kNow + 5;
        saved.WorldData.EnemyPackSaveDataList.push_back(shortOfOne);
        saved.WorldData.RewardPackCollectedID.push_back(taken);
        // Written at once, as the restart below leaves no time for a deferred save. If it failed,
        // the second world would have nothing to restore.
        ASSERT_TRUE(SaveGameController::Instance()->WriteGameToFile());
    }
    // From here on the references into the first world, such as data, saved and rewardRows, must
    // not be used.
    RestartWorld();
    StartGameScene();

    const RoomController* rooms = RoomController::Instance();
    EXPECT_EQ(rooms->RoomsInitialized(), 9);
    EXPECT_TRUE(rooms->IsTutorialCompleted());
    const RoomView* first = rooms->GetRoomView(RoomType::Room0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->EnemyPackViewList().empty()) << "the first room's packs are the tutorial's";

    const RoomView* second = rooms->GetRoomView(RoomType::Room1);
    ASSERT_NE(second, nullptr);
    const EnemyPackView* caughtUp = second->GetEnemyPackView(behindId);
    const EnemyPackView* pending = second->GetEnemyPackView(waitingId);
    ASSERT_NE(caughtUp, nullptr);
    ASSERT_NE(pending, nullptr);
    // The pack was saved with no enemies, so the two it has now are the two respawns that fell
    // due.
    EXPECT_EQ(caughtUp->CurrentNumberOfEnemies(), 2);
    EXPECT_EQ(pending->CurrentNumberOfEnemies(), waiting.NumberOfEnemies - 1);
    // Half a second of tolerance leaves room for the frames run since the scene was loaded.
    EXPECT_NEAR(pending->NextSpawnTimer, 5.0f, 0.5f);

    // The caught-up pack's record is written again: its count now, the next respawn one period on.
    const WorldData& world = SaveGameController::Instance()->SaveGameData().WorldData;
    // Returns a pointer into the saved list, or null when the pack has no record. The pointer
    // holds only while the list is not changed, so it is looked up anew for each check.
    const auto recordOf = [&world](PackId id) {
        const auto& list = world.EnemyPackSaveDataList;
        const auto found = std::find_if(list.begin(), list.end(),
                                        [id](const EnemyPackSaveData& r) { return r.PackId == id; });
        return found == list.end() ? nullptr : &*found;
    };
    ASSERT_NE(recordOf(behindId), nullptr);
    EXPECT_EQ(recordOf(behindId)->CurrentNumberOfEnemies, 2);
    // Counted from now and not from the old due time. With a period of 10 s the record goes from
    // kNow - 25 to kNow + 10, and the half period left over is not credited.
    EXPECT_EQ(recordOf(behindId)->NextSpawnTime, kNow + behind.SpawnRate);
    ASSERT_NE(recordOf(waitingId), nullptr);
    EXPECT_EQ(recordOf(waitingId)->NextSpawnTime, kNow + 5) << "a pack still waiting keeps its record";

    // The taken reward pack stands empty; every other one is complete.
    for (const auto& pack : second->RewardPackList()) {
        const int expected = pack->PackId == taken ? 0 : pack->NumberOfReward;
        EXPECT_EQ(pack->CurrentNumberOfReward(), expected) << engine::EnumName(pack->PackId);
    }
    // The tables are read again in the new world. Only the rewards are used from the result, and
    // those do not depend on the flag.
    const std::map<RoomType, RoomCounts> full = CountsFromTheTables(true);
    int expectedPieces = 0;
    for (const auto& [room, counts] : full)
        expectedPieces += counts.rewards;
    // The taken pack's pieces are the only ones that should be missing, and their number was noted
    // before the restart.
    expectedPieces -= takenPieces;
    const std::vector<const PartsCollectableView*> pieces = RewardPiecesStanding();
    EXPECT_EQ(static_cast<int>(pieces.size()), expectedPieces);
    // The total alone could be right with another pack of the same size left out, so the pieces
    // are also checked for the taken id.
    EXPECT_TRUE(std::none_of(pieces.begin(), pieces.end(), [taken](const PartsCollectableView* piece) {
        return piece->RewardPackID() == taken;
    }));
}

}  // namespace
