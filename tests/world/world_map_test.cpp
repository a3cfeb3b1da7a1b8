// The default world as one design: every room's gate objective can be met by what stands in the
// room, every mission's target stands in the room the mission names, and the chain asks for
// things in an order the game's rules allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "economy/Missions/MissionAsset.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "foundation/assets/AssetController.h"
#include "support/WorldFixture.h"
#include "world/devices/RepairObjectView.h"
#include "world/devices/SwitchView.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using ID = MissionTypes::MissionIDType;
using Condition = MissionCompleteCondition::ConditionType;
using RoomType = RoomTypes::RoomType;

// Half the height of the band that Inside accepts around a room's y. The comparison there is
// strict: for a room at y 260, a thing at 389.9 belongs to it and one at exactly 390 does not.
constexpr float kRoomHalfHeight = 130.0f;
// The zapper repairs once this mission is done.
constexpr ID kRepairUnlockMission = ID::ID16;

// Loads the whole Game scene for each test and reads two sources against each other: the mission
// table, walked by Chain, and the components that stand in the loaded rooms, gathered by All and
// sorted into rooms by Inside. The tests change nothing in the scene; they check that its data
// agrees with itself.
class WorldMap : public engine::test::WorldFixture {
protected:
    // The scene must be loaded and stepped before the controllers are asked for, since they come
    // with it. A fatal assertion here keeps the test body from running, so the tests can use
    // table_ without checking it again.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneManager::LoadSceneNow("Game");
        StepFrames(5);
        ASSERT_NE(RoomController::Instance(), nullptr);
        ASSERT_NE(AssetController::Instance(), nullptr);
        table_ = AssetController::Instance()->MissionAsset();
        ASSERT_NE(table_, nullptr);
    }

    // Searches the world anew on each call and returns borrowed pointers; the objects stay the
    // scene's. An empty result is no error here, so a caller that needs a find must check for it.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        engine::World::Get().FindObjectsOfType(found);
        return found;
    }

    static const RoomView* Room(RoomType room) { return RoomController::Instance()->GetRoomView(room); }

    // Compares y alone, which treats the rooms as bands stacked along that axis: how far a thing
    // stands to the left or right plays no part.
    static bool Inside(const RoomView& room, const engine::Component& thing) {
        return std::abs(thing.transform().Position().y - room.transform().Position().y) < kRoomHalfHeight;
    }

    // Content calls of an event that add to the room's objective with that label.
    static int CallsAddingTo(const engine::SceneEvent& event, const RoomView& room,
                             const std::string& label) {
        // A call counts when its target is this very room object and its component, method and
        // label match as well. One wired to another room, or to this room with another label, adds
        // nothing. The result is the number of calls, whatever amount each may add.
        return static_cast<int>(
            std::count_if(event.Calls().begin(), event.Calls().end(), [&](const auto& call) {
                // Yields null when the argument holds another type than a string, so the pointer
                // has to be tested before the label is compared.
                const std::string* argument = std::get_if<std::string>(&call.argument);
                return call.target.Get() == &room.gameObject() && call.component == "RoomView" &&
                       call.method == "AddObjectiveCount" && argument && *argument == label;
            }));
    }

    // How many of the room's own objects meet the objective with that label.
    static int Feeders(const RoomView& room, const std::string& label) {
        // Sums wired calls, not objects: a machine whose event calls the room twice with the label
        // counts as two. Three machines and one switch with one matching call each give 4, enough
        // for an objective with a total of up to 4.
        int feeders = 0;
        for (const RepairObjectView* machine : All<RepairObjectView>())
            if (Inside(room, *machine))
                feeders += CallsAddingTo(machine->_onActivateEvent, room, label);
        // Switches feed a room through their conditions-complete event, where machines use their
        // activate event; each kind has to be read from its own.
        for (const SwitchView* floorSwitch : All<SwitchView>())
            if (Inside(room, *floorSwitch))
                feeders += CallsAddingTo(floorSwitch->_onConditionsCompleteEvent, room, label);
        return feeders;
    }

    // The chain as a player meets it, from the first mission.
    std::vector<std::pair<ID, const MissionData*>> Chain() const {
        // Holds the rows in play order, each beside the id it was looked up with. The row pointers
        // are borrowed from the table.
        std::vector<std::pair<ID, const MissionData*>> chain;
        // Ends at the closing id, at an id without a row, or after 200 entries. The cap makes a
        // table whose missions lead back to an earlier one end the walk instead of looping for
        // ever.
        for (ID id = ID::ID1; id != ID::WAITFORNEXTUPDATE && chain.size() < 200;) {
            const MissionData* row = table_->GetMissionData(id);
            if (!row)
                break;
            chain.emplace_back(id, row);
            // The row is told which id it was reached under and answers with the next one; this is
            // the step that orders the chain.
            id = row->FollowingMission(id);
        }
        return chain;
    }

    // Borrowed from the asset controller in SetUp; Chain dereferences it.
    MissionAsset* table_ = nullptr;
};

// Compares two independent pieces of scene data: what a room demands in its objective list, and
// what the events of the objects inside its band are wired to add.
TEST_F(WorldMap, EveryRoomsGateObjectiveIsMetByWhatStandsInTheRoom) {
    // Starts at 1 because Room0's objective is not fed by machines or switches and is checked on
    // its own below.
    for (int number = 1; number < RoomTypes::kRoomCount; ++number) {
        const RoomView* room = Room(static_cast<RoomType>(number));
        ASSERT_NE(room, nullptr) << number;
        // With an empty list the loop that follows would check nothing and the room would pass
        // unnoticed.
        EXPECT_FALSE(room->_roomObjectivesList.empty()) << "Room" << number << " has something to do";
        for (const RoomObjective& objective : room->_roomObjectivesList) {
            // More feeders than needed are fine; fewer would leave the objective short, however
            // much the player does in the room.
            EXPECT_GE(Feeders(*room, objective.RoomObjectiveLabel), objective.TotalObjective)
                << "Room" << number << " objective " << objective.RoomObjectiveLabel;
        }
    }
    // The first room's guards are counted by the tutorial itself.
    ASSERT_EQ(Room(RoomType::Room0)->_roomObjectivesList.size(), 1u);
    // Pins the label as well as the size, so replacing the single objective by another one shows
    // up here.
    EXPECT_EQ(Room(RoomType::Room0)->_roomObjectivesList[0].RoomObjectiveLabel, "Guard");
}

// Walks the chain once and picks the check by the kind of condition. Kinds without a branch here,
// such as earning currency, are held only to naming a room that exists.
TEST_F(WorldMap, EveryMissionsTargetStandsInTheRoomItNames) {
    const HoplinGameDataAsset& data = AssetController::Instance()->HoplinGameDataAsset;
    // Id of the mission just before the current one in the chain. It is None for the first
    // mission, which therefore cannot pass as the one after the unlock.
    ID previous = ID::None;
    for (const auto& [id, row] : Chain()) {
        const RoomView* room = Room(row->MissionRoom);
        ASSERT_NE(room, nullptr) << engine::EnumName(id);
        const MissionCompleteCondition& condition = row->CompleteCondition;
        const std::string name(engine::EnumName(id));
        if (condition.CompleteConditionType == Condition::RepairObject) {
            const auto machines = All<RepairObjectView>();
            const auto machine =
                std::find_if(machines.begin(), machines.end(), [&](const RepairObjectView* m) {
                    // Tag and place must both fit: a machine with the right tag in another room is
                    // not accepted.
                    return m->RepairObjectTag() == condition.ConditionObjectTag && Inside(*room, *m);
                });
            // Fatal because the iterator is dereferenced next; a missing machine ends the whole
            // test, not just this mission's turn.
            ASSERT_NE(machine, machines.end()) << name << " repairs '" << condition.ConditionObjectTag << "'";
            // The beam repairs whatever it passes: a machine runs only for its own mission, unless
            // that mission comes right after the one that unlocks repairing.
            const bool gated =
                (*machine)->_onlyRepairableOnMissions && (*machine)->_repairableMissionID == id;
            // Directly after the unlocking mission there was no earlier mission during which the
            // beam could have run this machine, so it may go without the gate. Every later repair
            // target needs both the flag and its own mission id.
            EXPECT_TRUE(gated || previous == kRepairUnlockMission) << name << "'s machine can run before it";
        } else if (condition.CompleteConditionType == Condition::MoveObject) {
            const auto switches = All<SwitchView>();
            EXPECT_FALSE(condition.ConditionObjectTag.empty()) << name;
            // The target position must lie less than one unit from a switch, measured in x and y.
            // An offset of (0.6, 0.6) is about 0.85 away and passes; (0.8, 0.8) is about 1.13 away
            // and fails.
            EXPECT_TRUE(std::any_of(switches.begin(), switches.end(),
                                    [&](const SwitchView* floorSwitch) {
                                        const engine::Vector3 at = floorSwitch->transform().Position();
                                        return std::hypot(at.x - condition.ConditionPosition.x,
                                                          at.y - condition.ConditionPosition.y) < 1.0f &&
                                               Inside(*room, *floorSwitch);
                                    }))
                << name << " pulls onto a switch of its room";
        } else if (condition.CompleteConditionType == Condition::KillEnemies ||
                   condition.CompleteConditionType == Condition::CollectItems) {
            const auto packs = data.GetEnemyPackDataList(row->MissionRoom);
            // One listed pack found in the room is enough. A mission with an empty pack list
            // fails, because any_of over nothing is false.
            const bool roomHasOne = std::any_of(
                condition.ConditionEnemyIDList.begin(), condition.ConditionEnemyIDList.end(), [&](auto pack) {
                    return std::any_of(packs.begin(), packs.end(),
                                       [&](const EnemyPackData* packRow) { return packRow->PackId == pack; });
                });
            EXPECT_TRUE(roomHasOne) << name << " names a pack of its room";
        }
        // Moved on after the checks, so that during them it still names the predecessor.
        previous = id;
    }
}

// Replays the chain with two flags that stand for what the player has gained so far, and holds
// each mission against the flags as they were when it began.
TEST_F(WorldMap, TheChainAsksOnlyForWhatTheRulesAllowAtThatPoint) {
    const auto chain = Chain();
    // A chain broken off early would leave the loop with little to check, so a minimum length is
    // asked for first.
    ASSERT_GE(chain.size(), 20u);
    bool repairUnlocked = false;
    bool pullBought = false;
    for (const auto& [id, row] : chain) {
        const MissionCompleteCondition& condition = row->CompleteCondition;
        const std::string name(engine::EnumName(id));
        const Condition kind = condition.CompleteConditionType;
        if (kind == Condition::RepairObject) {
            EXPECT_TRUE(repairUnlocked) << name << " repairs before the repair beam is unlocked";
        }
        if (kind == Condition::MoveObject) {
            EXPECT_TRUE(pullBought) << name << " pulls before the pull upgrade";
        }
        // Every mission asks for something this world offers: none waits for a missing feature.
        const bool playable = kind == Condition::KillEnemies || kind == Condition::RepairObject ||
                              kind == Condition::MoveObject || kind == Condition::EarnCurrency ||
                              kind == Condition::CollectItems || kind == Condition::PlayerUpgrade ||
                              kind == Condition::ActivateDisco || kind == Condition::ActivateTerminator ||
                              kind == Condition::AnyFarmUpgrade || kind == Condition::AnyPrototypeUpgrade ||
                              kind == Condition::FarmUpgrade || kind == Condition::PrototypeUpgrade ||
                              kind == Condition::PlayerMoveToPosition || kind == Condition::UnlockLootBox;
        // A kind that is not in the list above fails here, so a new kind of condition has to be
        // added there before the chain can use it.
        EXPECT_TRUE(playable) << name << " asks for what this world lacks";
        if (kind == Condition::UnlockLootBox) {
            // Without the box's row and its key's row the mission could never be met.
            EXPECT_TRUE(ShopTables::HasBoxAndKeyRows(static_cast<int>(condition.UnlockLootBoxType)))
                << name << " asks for a box the shop does not offer";
        }
        // Both flags change after the mission's own checks, so no mission can supply what it needs
        // itself. If the fifth mission buys the pull upgrade, pulling is allowed from the sixth
        // on. Once set, a flag stays set.
        repairUnlocked = repairUnlocked || id == kRepairUnlockMission;
        pullBought =
            pullBought || (kind == Condition::PlayerUpgrade &&
                           condition.PlayerUpgradeType == HoplinGameDataKeys::PlayerUpgradeType::PullPower);
    }
}

}  // namespace
