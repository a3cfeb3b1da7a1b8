// The rooms' loading handshake: every room view reports its packs built, then every view spawns
// once and reports its room; the fraction of reported rooms reaches 100 % even when the content
// is faulty.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"
#include "world/data/WorldTypes.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using RoomType = RoomTypes::RoomType;

// A room object with a RoomView of the given type and, optionally, twenty spawn points.
std::string RoomJson(const std::string& id, int roomType, bool withSpawnPoints) {
    std::string points;
    std::string children;
    if (withSpawnPoints) {
        for (int i = 0; i < 20; ++i) {
            const std::string point = id + "_p" + std::to_string(i);
            // JSON allows no trailing comma, so the separator goes before each entry except the
            // first, in both lists at once.
            if (i > 0) {
                points += ",";
                children += ",";
            }
            // The spawn point names its transform by the id of a child object written below. The
            // room's id is the prefix, as in "room0_p3", so two rooms in one scene do not share
            // point ids.
            points += R"({"_spawnPointType": )" + std::to_string(i) + R"(, "_spawnPointTransform": ")" +
                      point + R"(", "SpawnpointRadiusRange": {"x": 0, "y": 2}})";
            // The points stand 5 apart on the x axis, from 0 for the first to 95 for the
            // twentieth.
            children += R"({"id": ")" + point + R"(", "name": "P", "position": {"x": )" +
                        std::to_string(i * 5) + R"(, "y": 0, "z": 0}})";
        }
    }
    return R"({"id": ")" + id + R"(", "name": ")" + id +
           R"(", "components": [{"type": "RoomView", "fields": {"_roomType": )" + std::to_string(roomType) +
           R"(, "_spawnPointDataList": [)" + points + R"(]}}], "children": [)" + children + "]}";
}

// Puts together a scene from (room type, has spawn points) pairs. The room at index i gets the id
// "room" plus i, and the controller lists the rooms in that same order. The asset tables are
// optional, because without them the handshake can be tested apart from pack content.
std::string SceneJson(const std::vector<std::pair<int, bool>>& rooms, bool withTables) {
    std::string objects = R"({"name": "Save", "components": [{"type": "SaveGameController"}]},)";
    if (withTables)
        objects += R"({"name": "Assets", "components": [{"type": "AssetController"}]},)";
    std::string list;
    for (size_t i = 0; i < rooms.size(); ++i) {
        const std::string id = "room" + std::to_string(i);
        objects += RoomJson(id, rooms[i].first, rooms[i].second) + ",";
        // Two rooms give "room0","room1" with the quotes included; the comma comes before each id
        // after the first.
        list += (i ? ",\"" : "\"") + id + "\"";
    }
    // The controller comes last and has no comma after it. Every object before it ends with one,
    // so the array stays valid even when there are no rooms.
    objects +=
        R"({"name": "Rooms", "components": [{"type": "RoomController", "fields": {"_areaViewList": [)" +
        list + "]}}]}";
    return "{\"objects\": [" + objects + "]}";
}

class RoomLoading : public engine::test::WorldFixture {
protected:
    // The index is the place in the controller's own list. It is not checked, so the scene must
    // have been loaded and must hold that many views.
    RoomView* View(int index) {
        return RoomController::Instance()->_areaViewList[static_cast<size_t>(index)].Get();
    }
};

TEST_F(RoomLoading, EveryRoomReportsThenEverySpawnsOnceAndTheProgressReachesAll) {
    engine::LogCapture log;
    // Three rooms without tables or spawn points leave just the counting to be tested.
    LoadSceneText("Rooms", SceneJson({{1, false}, {2, false}, {3, false}}, false));
    StepFrames(2);

    RoomController* rooms = RoomController::Instance();
    EXPECT_EQ(rooms->RoomsLoaded(), 3);
    EXPECT_EQ(rooms->RoomsInitialized(), 3);
    EXPECT_FLOAT_EQ(rooms->RoomInitializeProgress(), 1.0f);
    // Each report logs its own line with the running count: 1 of 3 is 33.3%, 2 of 3 is 66.7%.
    // Finding all three shows that the rooms were counted one by one and not in a single jump.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Room Initialize:1 / 3 (33.3%)"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Room Initialize:2 / 3 (66.7%)"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Room Initialize:3 / 3 (100.0%)"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(View(i)->RoomIsReady());

    // A room that reports again (its reset) does not start a second round of initial spawns.
    log.Clear();
    // The log was cleared just before, so a progress line found now could come only from this
    // reset.
    View(1)->ResetRoom();
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "Room Initialize"));
}

// A damaged save may claim any number of living enemies; a room still expects no more than its
// packs hold.
TEST_F(RoomLoading, SavedEnemyCountsBeyondThePacksAreCountedAsFullPacks) {
    SaveGameData saved;
    saved.SaveDataVersion = "1";
    // Writing a record for every id in the enum covers Room1's packs without the test having to
    // know which ids they are.
    for (const auto& entry : engine::EnumEntries<HoplinGameDataAsset::EnemyPackDataIDType>()) {
        EnemyPackSaveData record;
        record.PackId = entry.value;
        // The largest int is the hardest case: adding up two such counts unclamped would overflow.
        record.CurrentNumberOfEnemies = INT_MAX;
        saved.WorldData.EnemyPackSaveDataList.push_back(record);
    }
    // The file has to be on disk before the scene with the SaveGameController is loaded. ASSERT
    // stops the test if the write fails, since the result would then say nothing about a damaged
    // save.
    ASSERT_TRUE(engine::WriteTextFile(SaveGameController::SaveFilePath(), engine::ToJsonText(saved)));

    LoadSceneText("Rooms", SceneJson({{1, true}}, true));
    StepFrames(1);

    // The expected total comes from the same tables the room uses, so a change to the pack sizes
    // in the content does not break the test.
    int packSizes = 0;
    for (const EnemyPackData* pack :
         AssetController::Instance()->HoplinGameDataAsset.GetEnemyPackDataList(RoomType::Room1))
        packSizes += pack->NumberOfEnemies;
    // Without this, a room with no packs would pass by comparing zero with zero.
    ASSERT_GT(packSizes, 0);
    EXPECT_EQ(View(0)->MaxInitialEntityToSpawn(), packSizes);
}

TEST_F(RoomLoading, ADirectStartIsReadyAtOnce) {
    // The scene is loaded on its own, with no loading scene before it, and one frame is enough for
    // the controller to count as ready.
    LoadSceneText("Rooms", SceneJson({{1, false}}, false));
    StepFrames(1);
    EXPECT_TRUE(RoomController::Instance()->IsLoadSceneCompleted());
    EXPECT_TRUE(RoomController::Instance()->SceneIsFullyReady());
    EXPECT_FALSE(RoomController::Instance()->IsLaunchOnSplashScreen());
}

TEST_F(RoomLoading, ASecondViewOfOneRoomTypeIsLoggedAndLeftOutSoLoadingStillCompletes) {
    engine::LogCapture log;
    // The third room repeats type 2. Progress counts room types, so if the duplicate stayed in the
    // total, loading would stop at 2 of 3. With it left out the total is 2 and the fraction
    // reaches 1.
    LoadSceneText("Rooms", SceneJson({{1, false}, {2, false}, {2, false}}, false));
    StepFrames(2);
    RoomController* rooms = RoomController::Instance();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Two room views of Room2"));
    EXPECT_EQ(rooms->RoomViewCount(), 2);
    EXPECT_EQ(rooms->RoomsInitialized(), 2);
    EXPECT_FLOAT_EQ(rooms->RoomInitializeProgress(), 1.0f);
}

TEST_F(RoomLoading, PacksNamingAMissingSpawnPointAreSkippedAndTheRoomStillReports) {
    engine::LogCapture log;
    // The tables are loaded but Room1 has no spawn points, while Room2 has all twenty. Room1's
    // packs therefore exist with nowhere to spawn, and the room must still report or the progress
    // would never fill.
    LoadSceneText("Rooms", SceneJson({{1, false}, {2, true}}, true));
    StepFrames(2);
    RoomController* rooms = RoomController::Instance();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Room1 has no spawn point"));
    EXPECT_FLOAT_EQ(rooms->RoomInitializeProgress(), 1.0f);
    EXPECT_FALSE(View(0)->EnemyPackViewList().empty());  // built from the tables, just not spawned
    EXPECT_TRUE(View(0)->RoomIsReady());
}

TEST_F(RoomLoading, QueriesAboutAPackWithoutItsRoomViewAnswerEmptyAndSaySo) {
    // Only a view of Room2 exists, so every question below about Room1 or one of its packs finds
    // no view.
    LoadSceneText("Rooms", SceneJson({{2, true}}, true));
    StepFrames(2);
    RoomController* rooms = RoomController::Instance();
    // The capture starts after loading, so that errors logged while the scene started do not enter
    // the count of four.
    engine::LogCapture log;
    using Pack = HoplinGameDataKeys::EnemyPackDataIDType;
    EXPECT_EQ(rooms->GetEnemyPack(Pack::R1ID0), nullptr);
    EXPECT_EQ(rooms->GetEnemyPackTransform(Pack::R1ID0), nullptr);
    EXPECT_TRUE(rooms->Packs().GetEnemyTransform(Pack::R1ID0).empty());
    EXPECT_EQ(rooms->GetSpawnPointData(RoomType::Room1, RoomView::RoomSpawnPointType::SpawnPoint1), nullptr);
    // One error for each of the four failed queries: none is silent and none logs twice.
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No room view of Room1"));
    // The room that exists answers.
    EXPECT_NE(rooms->GetSpawnPointData(RoomType::Room2, RoomView::RoomSpawnPointType::SpawnPoint3), nullptr);
}

}  // namespace
