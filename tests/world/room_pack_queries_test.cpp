// The room controller's questions about packs across the rooms of the real game scene: by
// currency, value and distance, the elite packs of the progression, the buffs' drop multipliers,
// and the teleport routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "entities/EnemyPackView.h"
#include "foundation/pools/PoolController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"
#include "world/game_scene_fixture.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"
#include "world/spawning/SpawnController.h"

namespace {

using RoomType = RoomTypes::RoomType;
using PackId = HoplinGameDataKeys::EnemyPackDataIDType;
using CurrencyType = CurrencyTypes::CurrencyType;

// Asks the room controller about packs in the real game scene, with its full content. The tests
// set progression and unlocked rooms directly in the saved world, then compare the answers with
// lists they gather from the room views themselves. Despawning a pack shows which queries depend
// on living enemies. The last tests step time to follow the teleport routine and check that moving
// the player takes effect at once.
class RoomPackQueries : public world_test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
        // All nine rooms must have reported before a test asks about packs. A fatal failure in
        // SetUp makes GoogleTest skip the test body, so no test goes on with a half-loaded scene.
        ASSERT_EQ(rooms->RoomsInitialized(), 9);
    }

    // Dereferences the saved world without a check, so a save must be loaded; the helpers below
    // write straight into it.
    static WorldData& World() { return *SaveGameController::SavedWorld(); }
    static void Unlock(RoomType room) { World().GetRoomData(room).RoomUnlocked = true; }
    static void ProgressTo(RoomType room) { World().ProgressionRoom = room; }

    // Builds the expected answers from a room's own pack list, keeping its order, because the
    // tests compare whole vectors. The filter is a plain function pointer, so a lambda passed here
    // must not capture anything.
    std::vector<PackId> PackIdsOf(RoomType room, bool (*keep)(const EnemyPackView&)) const {
        std::vector<PackId> ids;
        for (const auto& pack : rooms->GetRoomView(room)->EnemyPackViewList()) {
            if (keep(*pack))
                ids.push_back(pack->PackId);
        }
        return ids;
    }

    RoomController* rooms = nullptr;
};

TEST_F(RoomPackQueries, PacksByCurrencyFollowTheProgressionAndTheLiveEnemies) {
    Unlock(RoomType::Room1);
    Unlock(RoomType::Room2);
    ProgressTo(RoomType::Room1);
    // The first cheese drops in the second room's packs.
    EXPECT_TRUE(rooms->GetEnemyPackViewList(CurrencyType::YellowCheeseCurrency).empty());
    // The same unlocked rooms and progression do yield acorn packs, so the empty cheese list above
    // comes from the currency and not from a query that finds nothing.
    EXPECT_FALSE(rooms->GetEnemyPackViewList(CurrencyType::AcornCurrency).empty());

    ProgressTo(RoomType::Room2);
    const auto yellow = [](const EnemyPackView& pack) {
        return pack.DropsCurrency(CurrencyType::YellowCheeseCurrency);
    };
    const std::vector<PackId> yellowPacks = PackIdsOf(RoomType::Room2, yellow);
    // Two empty lists would compare equal, so the test stops here if the content has no such pack.
    ASSERT_FALSE(yellowPacks.empty());
    EXPECT_EQ(rooms->GetEnemyPackViewList(CurrencyType::YellowCheeseCurrency), yellowPacks);
    EXPECT_TRUE(PackIdsOf(RoomType::Room0, yellow).empty());

    // The anchors count only the packs that have a live enemy.
    const std::vector<engine::Transform*> anchors =
        rooms->PackQueries().GetEnemyPackTransform(CurrencyType::YellowCheeseCurrency);
    EXPECT_EQ(anchors.size(), yellowPacks.size());
    // One pack loses its enemies, and exactly one anchor must disappear with them.
    rooms->Packs().DespawnEnemyPack(yellowPacks.front());
    EXPECT_EQ(rooms->PackQueries().GetEnemyPackTransform(CurrencyType::YellowCheeseCurrency).size(),
              yellowPacks.size() - 1);
    // Listed live or not.
    EXPECT_EQ(rooms->GetEnemyPackViewList(CurrencyType::YellowCheeseCurrency), yellowPacks);
}

TEST_F(RoomPackQueries, ElitePacksOfTheProgressionRoomAndBelow) {
    const auto elite = [](const EnemyPackView& pack) {
        return pack.Appearance == EnemyPackView::AppearanceType::Elite;
    };
    // The expected ids are picked by appearance from the loaded packs, so the test holds no fixed
    // list that a content change could make stale.
    const std::vector<PackId> room2Elites = PackIdsOf(RoomType::Room2, elite);
    const std::vector<PackId> room4Elites = PackIdsOf(RoomType::Room4, elite);
    ASSERT_FALSE(room2Elites.empty());
    ASSERT_FALSE(room4Elites.empty());

    ProgressTo(RoomType::Room2);
    // This query answers for the progression room alone: at Room4 the elites of Room2 are no
    // longer in the result.
    EXPECT_EQ(rooms->FindElitePackIDForCurrentProgression(), room2Elites);
    ProgressTo(RoomType::Room4);
    EXPECT_EQ(rooms->FindElitePackIDForCurrentProgression(), room4Elites);
    std::vector<PackId> upToRoom4;
    // The rooms are appended in rising order because the query must return its ids in that order
    // too. Room0 is not part of the expected list.
    for (RoomType room : {RoomType::Room1, RoomType::Room2, RoomType::Room3, RoomType::Room4}) {
        const std::vector<PackId> elites = PackIdsOf(room, elite);
        upToRoom4.insert(upToRoom4.end(), elites.begin(), elites.end());
    }
    EXPECT_EQ(rooms->PackQueries().FindElitePackIDForCurrentAndUnderProgression(), upToRoom4);
    const std::vector<EnemyPackView*> views =
        rooms->PackQueries().FindElitePackViewForCurrentAndUnderProgression();
    ASSERT_EQ(views.size(), upToRoom4.size());
    // The view query follows the same order as the id query, so the first view must be the pack
    // with the first id.
    EXPECT_EQ(views.front(), rooms->FindPackView(upToRoom4.front()));

    // An elite refers to the room's first normal pack of its kind, or to itself without one;
    // the default world has both.
    int referringToAnother = 0;
    for (const EnemyPackView* pack : views) {
        const EnemyPackView* reference = rooms->FindPackView(pack->ReferencePackId);
        ASSERT_NE(reference, nullptr);
        // A reference to another pack must point to a normal one of the same behaviour in the same
        // room; an elite that refers to itself is skipped here.
        if (reference != pack) {
            ++referringToAnother;
            EXPECT_EQ(reference->Appearance, EnemyPackView::AppearanceType::Normal);
            EXPECT_EQ(reference->BehaviourType, pack->BehaviourType);
            EXPECT_EQ(reference->AreaType, pack->AreaType);
        }
    }
    // The count must lie strictly between zero and the number of elites, which proves that both
    // kinds of reference occurred.
    EXPECT_GT(referringToAnother, 0);
    EXPECT_LT(referringToAnother, static_cast<int>(views.size()));
}

TEST_F(RoomPackQueries, HighestValueAndNearestPackComeFromTheUnlockedRooms) {
    EXPECT_EQ(rooms->PackQueries().GetHighestValueEnemyPack(), nullptr);  // no room but the first is unlocked
    EXPECT_EQ(rooms->PackQueries().GetNearestPack(0, 0), nullptr);

    Unlock(RoomType::Room1);
    Unlock(RoomType::Room2);
    EnemyPackView* highest = rooms->PackQueries().GetHighestValueEnemyPack();
    ASSERT_NE(highest, nullptr);
    EXPECT_NE(highest->AreaType, RoomType::Room0);
    // The value is read while the pack is still alive, before the despawn below can affect it.
    const float value = highest->GetPackCurrentValue();
    // The comparison allows ties, so another pack of equal value does not fail the test.
    for (RoomType room : {RoomType::Room1, RoomType::Room2}) {
        for (const auto& pack : rooms->GetRoomView(room)->EnemyPackViewList())
            EXPECT_LE(pack->GetPackCurrentValue(), value);
    }
    rooms->Packs().DespawnEnemyPack(highest->PackId);
    EXPECT_NE(rooms->PackQueries().GetHighestValueEnemyPack(), highest);

    // Standing on a pack's spawn point finds that pack, until its enemies are gone.
    RoomView* room2 = rooms->GetRoomView(RoomType::Room2);
    EnemyPackView& target = *room2->EnemyPackViewList().front();
    // The nearest-pack query passes over packs without living enemies, so the target must have
    // some to begin with.
    ASSERT_GT(target.CurrentNumberOfEnemies(), 0);
    // Asking from the spawn point itself makes the distance to the target zero, so no other pack
    // can be closer.
    const engine::Vector3 spot =
        room2->GetAreaSpawnPointData(target.SpawnpointType)->SpawnPointTransform()->Position();
    EXPECT_EQ(rooms->PackQueries().GetNearestPack(spot.x, spot.y), &target);
    rooms->Packs().DespawnEnemyPack(target.PackId);
    EnemyPackView* next = rooms->PackQueries().GetNearestPack(spot.x, spot.y);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &target);
    EXPECT_GT(next->CurrentNumberOfEnemies(), 0);
}

TEST_F(RoomPackQueries, BuffDropMultipliersAddUpOnEveryPackOutsideTheFirstRoom) {
    using Buff = BuffTypes::BuffType;
    rooms->AddEnemiesItemDropMultiplier(Buff::DiscoParty, 0.5f);
    rooms->AddEnemiesItemDropMultiplier(Buff::SpeedyBoots, 1.0f);
    // The bonuses add to a base of 1: 1 + 0.5 + 1.0 = 2.5. Had the repeated buff replaced its
    // first value, the result would be 1 + 3 + 1 = 5.
    rooms->AddEnemiesItemDropMultiplier(Buff::DiscoParty, 3.0f);  // the first value stays
    const EnemyPackView& room1Pack = *rooms->GetRoomView(RoomType::Room1)->EnemyPackViewList().front();
    const EnemyPackView& room0Pack = *rooms->GetRoomView(RoomType::Room0)->EnemyPackViewList().front();
    EXPECT_FLOAT_EQ(room1Pack.GetFinalDropMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(room0Pack.GetFinalDropMultiplier(), 1.0f);
    // Taking one buff away leaves the other untouched: 1 + 1.0 = 2.
    rooms->RemoveEnemiesItemDropMultiplier(Buff::DiscoParty);
    EXPECT_FLOAT_EQ(room1Pack.GetFinalDropMultiplier(), 2.0f);
}

TEST_F(RoomPackQueries, ATeleportLandsAfterItsFirstSparkAndCompletesAfterTheSecond) {
    engine::GameObject* thing = engine::GameObject::Create("Thing");
    // The starting z of 3 is there to be lost: the target has just x and y, and the thing must
    // land at z 0.
    thing->transform().SetPosition({5, 6, 3});
    bool completed = false;
    rooms->TeleportToPosition(thing->transform(), {40, 50}, [&] { completed = true; });
    // The checks fall at 0.25, 0.35 and 0.45 seconds. The thing has not moved at the first, has
    // landed without the callback at the second, and has completed at the third.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(thing->transform().Position().x, 5.0f);
    StepSeconds(0.1f);
    const engine::Vector3 landed = thing->transform().Position();
    EXPECT_FLOAT_EQ(landed.x, 40.0f);
    EXPECT_FLOAT_EQ(landed.y, 50.0f);
    EXPECT_FLOAT_EQ(landed.z, 0.0f);
    EXPECT_FALSE(completed);
    StepSeconds(0.1f);
    EXPECT_TRUE(completed);

    // A thing destroyed on the way still completes the routine.
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    bool goneCompleted = false;
    rooms->TeleportToPosition(gone->transform(), {1, 1}, [&] { goneCompleted = true; });
    // The thing is destroyed after the routine has started but before the landing, so the routine
    // must cope with a transform that is gone and still call back.
    engine::World::Get().Destroy(gone);
    StepSeconds(0.5f);
    EXPECT_TRUE(goneCompleted);
}

TEST_F(RoomPackQueries, APlayerTeleportMovesTheCharacterAtOnceSavesItAndCallsBackTheMissiles) {
    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    engine::GameObject* missile =
        SpawnController::Instance()->SpawnObject(WorldTypes::ObjectType::Missile, {0, 0, 0}, false);
    ASSERT_NE(missile, nullptr);
    // No frame is stepped after this call, so the position, the save and the missile must all have
    // changed before it returns.
    rooms->TeleportPlayer(12.0f, -34.0f);
    const engine::Vector3 position = player->Transform().Position();
    EXPECT_FLOAT_EQ(position.x, 12.0f);
    EXPECT_FLOAT_EQ(position.y, -34.0f);
    const engine::Vector3 saved = SaveGameController::Instance()->SaveGameData().PlayerPosition;
    EXPECT_FLOAT_EQ(saved.x, 12.0f);
    EXPECT_FLOAT_EQ(saved.y, -34.0f);
    EXPECT_FALSE(missile->ActiveSelf());
}

}  // namespace
