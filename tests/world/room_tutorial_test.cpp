// Unlocking rooms and the first room's tutorial: the guard objective, its end and its done-state.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"
#include "world/devices/GateView.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using RoomType = RoomTypes::RoomType;
using Pack = HoplinGameDataKeys::EnemyPackDataIDType;

// Follows the first room's tutorial and the unlocking of rooms on three hand-built views instead
// of the game scene. Each view has one objective and one gate to the next room, so Room0 leads to
// Room1, Room1 to Room2 and Room2 to Room3. Tests raise objective counts or call the controller,
// then read the results from three places: the gates, the views' objective lists and the saved
// world, which the controller and the views write to.
class RoomTutorial : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        engine::GameObject* holder = engine::GameObject::Create("Rooms");
        // The holder stays inactive while the controller is added, so that the controller first
        // becomes active with its list of views complete.
        holder->SetActive(false);
        rooms = holder->AddComponent<RoomController>();
        // The first room needs two guards beaten; the other two need a single repair each.
        first = Room(RoomType::Room0, RoomType::Room1, 2);
        second = Room(RoomType::Room1, RoomType::Room2, 1);
        third = Room(RoomType::Room2, RoomType::Room3, 1);
        rooms->_areaViewList = {first, second, third};
        holder->SetActive(true);
        StepFrames(1);
    }

    // A room view with one gate to the next room and one objective.
    RoomView* Room(RoomType type, RoomType next, int guards) {
        engine::GameObject* object = engine::GameObject::Create(std::string(engine::EnumName(type)));
        // Type, objective and gate are all filled in while the object is off; a view activated
        // earlier would start without them.
        object->SetActive(false);
        auto* view = object->AddComponent<RoomView>();
        view->_roomType = type;
        RoomObjective objective;
        // Room0 alone uses the label "Guard", which the tutorial tests count by. The guards
        // parameter is the total for the "Repair" objectives too.
        objective.RoomObjectiveLabel = type == RoomType::Room0 ? "Guard" : "Repair";
        objective.TotalObjective = guards;
        view->_roomObjectivesList.push_back(objective);
        auto* gate = engine::GameObject::Create("Gate", &object->transform())->AddComponent<GateView>();
        gate->_originRoomType = type;
        gate->_connectedRoomType = next;
        view->_doorObjectViewList.emplace_back(gate);
        object->SetActive(true);
        return view;
    }

    static GateView* GateOf(RoomView* view) { return view->_doorObjectViewList.front().Get(); }
    static WorldData& World() { return SaveGameController::Instance()->SaveGameData().WorldData; }
    // Returns null when Room0 has no tutorial record. The pointer leads into the save's own list,
    // so a record added later may invalidate it; tests look it up again after a change.
    static const TutorialSaveData* StoredTutorial() {
        const auto& list = World().TutorialDataList;
        const auto found = std::find_if(list.begin(), list.end(), [](const TutorialSaveData& r) {
            return r.RoomType == RoomType::Room0;
        });
        return found == list.end() ? nullptr : &*found;
    }

    RoomController* rooms = nullptr;
    RoomView* first = nullptr;
    RoomView* second = nullptr;
    RoomView* third = nullptr;
};

TEST_F(RoomTutorial, SetTutorialDoneStoresTheFirstRoomsTutorialRecord) {
    // No record exists at first, so the one found afterwards was created by the call and not just
    // updated.
    ASSERT_EQ(StoredTutorial(), nullptr);
    rooms->Tutorial().SetTutorialDone();
    const TutorialSaveData* stored = StoredTutorial();
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->TutorialCompleted);
    EXPECT_TRUE(rooms->IsTutorialCompleted());
    EXPECT_TRUE(World().GetRoomData(RoomType::Room0).RoomObjectiveMet);
    EXPECT_TRUE(World().GetRoomData(RoomType::Room1).RoomUnlocked);
}

TEST_F(RoomTutorial, TheGuardObjectiveCountsOnlyTheTutorialPacksWhileTheTutorialIsOpen) {
    rooms->CheckObjective(Pack::R1ID0);
    EXPECT_EQ(first->_roomObjectivesList[0].ObjectiveMetCount, 0);
    // Three beaten packs against a total of 2: the third call must leave the count at 2.
    rooms->CheckObjective(Pack::R0ID0);
    rooms->CheckObjective(Pack::R0ID1);
    rooms->CheckObjective(Pack::R0ID1);
    EXPECT_EQ(first->_roomObjectivesList[0].ObjectiveMetCount, 2);  // at most the total

    // The count goes back to 0 first; at its full value of 2 it could not show whether a pack was
    // still counted after the tutorial ended.
    first->ResetObjectiveCompletion("Guard");
    rooms->Tutorial().SetTutorialDone();
    rooms->CheckObjective(Pack::R0ID0);
    EXPECT_EQ(first->_roomObjectivesList[0].ObjectiveMetCount, 0);
}

TEST_F(RoomTutorial, TheTutorialEndsOnceAndOpensTheSecondRoom) {
    // Two counts meet the total of 2, so the tutorial can end although no character exists in this
    // test.
    first->AddObjectiveCount("Guard");
    first->AddObjectiveCount("Guard");
    rooms->CheckObjective();
    EXPECT_TRUE(rooms->IsTutorialCompleted());
    EXPECT_EQ(World().ProgressionRoom, RoomType::Room1);
    EXPECT_TRUE(World().GetRoomData(RoomType::Room1).RoomUnlocked);

    // The progression is set back by hand. If the tutorial could end a second time, the next check
    // would move it to Room1 again.
    World().ProgressionRoom = RoomType::Room0;
    rooms->CheckObjective();
    EXPECT_EQ(World().ProgressionRoom, RoomType::Room0);
}

// An unloading or a level-up inside the first room, before its guards are beaten, must not end
// the tutorial: its end locks the gate out of the room.
TEST_F(RoomTutorial, TheTutorialEndsOnlyOnceTheCharacterLeftTheFirstRoomOrItsObjectiveIsMet) {
    rooms->CheckObjective();
    EXPECT_FALSE(rooms->IsTutorialCompleted()) << "no character has left the first room";

    engine::GameObject* character = engine::GameObject::Create("Player");
    character->SetActive(false);
    auto* player = character->AddComponent<PlayerController>();
    character->SetActive(true);
    StepFrames(1);
    rooms->CheckObjective();
    EXPECT_FALSE(rooms->IsTutorialCompleted()) << "the character is still in the first room";

    // Not one of the two guards is beaten, so leaving the room is by itself enough to end the
    // tutorial.
    player->SetCurrentRoomType(RoomType::Room1);
    rooms->CheckObjective();
    EXPECT_TRUE(rooms->IsTutorialCompleted());
    EXPECT_EQ(World().ProgressionRoom, RoomType::Room1);
}

TEST_F(RoomTutorial, TheTutorialsEndStoresWhereTheCharacterStandsAndFitsItsZapper) {
    engine::GameObject* character = engine::GameObject::Create("Player");
    character->SetActive(false);
    auto* player = character->AddComponent<PlayerController>();
    character->SetActive(true);
    StepFrames(1);
    player->SetCurrentRoomType(RoomType::Room1);
    // The position is set before the check, because ending the tutorial stores it as the player's
    // saved position.
    character->transform().SetPosition({12.0f, 34.0f, 0.0f});
    // The zapper must be absent beforehand, or finding it afterwards would prove nothing.
    ASSERT_FALSE(player->ZapperInstalled());

    rooms->CheckObjective();
    const engine::Vector3 saved = SaveGameController::Instance()->SaveGameData().PlayerPosition;
    EXPECT_FLOAT_EQ(saved.x, 12.0f);
    EXPECT_FLOAT_EQ(saved.y, 34.0f);
    EXPECT_TRUE(player->ZapperInstalled());
}

TEST_F(RoomTutorial, UnlockingOpensTheGatesBetweenUnlockedRoomsOnly) {
    // A gate opens once the rooms on both its sides are unlocked. With Room2 alone, the gate from
    // Room1 lacks its origin and the gate to Room3 lacks its destination.
    rooms->UnlockRoom(RoomType::Room2, false);
    EXPECT_TRUE(World().GetRoomData(RoomType::Room2).RoomUnlocked);
    EXPECT_TRUE(GateOf(second)->GateLocked());  // Room1 is not unlocked yet
    EXPECT_TRUE(GateOf(third)->GateLocked());

    // Unlocking Room1 completes the pair Room1 and Room2, so the gate between them opens although
    // Room2 was unlocked first.
    rooms->UnlockRoom(RoomType::Room1, false);
    EXPECT_FALSE(GateOf(second)->GateLocked());  // Room1 -> Room2
    EXPECT_TRUE(GateOf(third)->GateLocked());    // Room3 is still locked
    EXPECT_TRUE(GateOf(first)->GateLocked());    // the first room is never listed
}

TEST_F(RoomTutorial, MeetingARoomsObjectivesOpensItsFirstGateAndStoresItOutsideTheFirstRoom) {
    // A single count meets the total of 1, so the gate opens and the save is written within this
    // call.
    second->AddObjectiveCount("Repair");
    EXPECT_FALSE(GateOf(second)->GateLocked());
    EXPECT_TRUE(World().GetRoomData(RoomType::Room1).RoomObjectiveMet);

    // The first room's gate opens in the same way, but its saved flag stays false here; it is
    // SetTutorialDone that stores that one.
    first->SetAllObjectiveCompleted();
    EXPECT_FALSE(GateOf(first)->GateLocked());
    EXPECT_FALSE(World().GetRoomData(RoomType::Room0).RoomObjectiveMet);
}

TEST_F(RoomTutorial, ObjectiveCountsStayWithinZeroAndTheTotalAndUnknownLabelsStillCheckTheGoal) {
    int expired = 0;
    third->OnRoomObjectiveExpired.AddListener([&] { ++expired; });
    // The count is already 0 and stays there, yet the call still raises the event: once here and
    // once for the unknown label below makes 2.
    third->ReduceObjectiveCount("Repair");
    EXPECT_EQ(third->_roomObjectivesList[0].ObjectiveMetCount, 0);
    third->AddObjectiveCount("Nobody");
    EXPECT_EQ(expired, 2);
    // A count of 9 is cut down to the objective's total of 1.
    third->SetCompleteObjective("Repair", 9);
    EXPECT_EQ(third->_roomObjectivesList[0].ObjectiveMetCount, 1);
}

}  // namespace
