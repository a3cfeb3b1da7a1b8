// The mission table and the merge of the remote mission text: conditions by kind, world changes,
// the chain's next missions, archived rows and the all-or-nothing update.
#include <gtest/gtest.h>

#include <string>

#include "economy/Missions/MissionAsset.h"
#include "engine/util/Files.h"
#include "foundation/assets/AssetController.h"
#include "foundation/converters/RemoteTableLimits.h"

namespace {

using ID = MissionTypes::MissionIDType;
using Condition = MissionCompleteCondition::ConditionType;
using Change = MissionData::MissionWorldChangeType;
using RoomType = RoomTypes::RoomType;

// One remote row; the fields not given are empty, 0 or false.
std::string Row(int order, int id, const std::string& condition, const std::string& value = "", int count = 1,
                const std::string& extra = "") {
    // Puts the texts in unescaped, so they must not contain quotes. `extra` has to begin with a
    // comma, as it follows the last field. The row holds no line break, which the line numbers
    // checked further down depend on.
    return "{\"Order\": " + std::to_string(order) + ", \"ID\": " + std::to_string(id) +
           ", \"Room\": 1, \"Description\": \"d\", \"DescID\": 900, \"ConditionType\": \"" + condition +
           "\", \"ConditionValue\": \"" + value + "\", \"Count\": " + std::to_string(count) +
           ", \"Reward\": \"AcornCurrency\", \"RewardValue\": 50" + extra + "}";
}

// Swaps the count for text that an int parameter cannot express, such as a word, a fraction or
// null. The row must have been built with a count of 1: otherwise find returns npos and replace
// throws std::out_of_range.
std::string ReplaceCount(std::string row, const std::string& count) {
    const std::string key = "\"Count\": 1";
    return row.replace(row.find(key), key.size(), "\"Count\": " + count);
}

std::string Array(std::initializer_list<std::string> rows) {
    std::string text = "[\n";
    bool first = true;
    for (const std::string& row : rows) {
        text += (first ? "" : ",\n") + row;
        first = false;
    }
    return text + "\n]";
}

// UpdateData returns an error or nothing, so EXPECT_FALSE means success. An empty list and an
// empty text both count as success without a change.
TEST(MissionTable, EmptyTextLeavesTheTableAsAuthored) {
    MissionAsset table;
    MissionData authored;
    authored.Description = "authored";
    // Keeps the address of the stored row; the comparison below shows that the row was neither
    // replaced nor moved.
    const MissionData* row = &table.SetMissionData(ID::ID1, authored);
    EXPECT_FALSE(table.UpdateData("[]"));
    EXPECT_FALSE(table.UpdateData(""));
    ASSERT_EQ(table.GetMissionData(ID::ID1), row);
    EXPECT_EQ(row->Description, "authored");
    EXPECT_EQ(table.GetMissionID(row), ID::ID1);
    // The id is found for a row that the table itself holds; one from outside gives None.
    MissionData stranger;
    EXPECT_EQ(table.GetMissionID(&stranger), ID::None);
}

TEST(MissionTable, ConditionsAreReadByKind) {
    MissionAsset table;
    // Each row exercises one way of reading ConditionValue: an item, a currency, a position, an
    // upgrade with its level, or none at all with the packs in a separate field.
    ASSERT_FALSE(table.UpdateData(Array({
        Row(1, 1, "CollectItems", "PickableAcorn", 4),
        Row(2, 2, "CollectItems", "MissionGuardHat", 3),
        Row(3, 3, "EarnCurrency", "AcornCurrency", 500),
        Row(4, 4, "PlayerMoveToPosition", "x:12.5,y:-3"),
        Row(5, 5, "PlayerMoveToPosition", "x:12.5"),
        Row(6, 6, "PlayerUpgrade", "MoveSpeed,5"),
        Row(7, 7, "KillEnemies", "", 10, ", \"ConditionPack\": \"R1ID0,R1ID1\", \"PackOnlyOnMission\": true"),
    })));
    const MissionCompleteCondition& acorn = table.GetMissionData(ID::ID1)->CompleteCondition;
    EXPECT_EQ(acorn.CompleteConditionType, Condition::CollectItems);
    // The same kind of condition gives different flags by item: an acorn needs neither a drop from
    // packs nor unloading, the guard hat below needs both.
    EXPECT_FALSE(acorn.DropFromPacks);
    EXPECT_FALSE(acorn.RequireUnload);
    EXPECT_EQ(acorn.ConditionCount, 4);
    const MissionCompleteCondition& hat = table.GetMissionData(ID::ID2)->CompleteCondition;
    EXPECT_TRUE(hat.DropFromPacks);
    EXPECT_TRUE(hat.RequireUnload);
    EXPECT_EQ(hat.ConditionParts, CurrencyTypes::ItemType::MissionGuardHat);

    const MissionCompleteCondition& earn = table.GetMissionData(ID::ID3)->CompleteCondition;
    ASSERT_EQ(earn.ConditionCurrencyValue.size(), 1u);
    EXPECT_EQ(earn.ConditionCurrencyValue[0].first, CurrencyTypes::CurrencyType::AcornCurrency);
    // The 500 comes from the Count field, which serves here as the amount to earn.
    EXPECT_FLOAT_EQ(earn.ConditionCurrencyValue[0].second, 500.0f);
    EXPECT_EQ(earn.ConditionCount, 1) << "an earn-currency row keeps its count";

    EXPECT_FLOAT_EQ(table.GetMissionData(ID::ID4)->CompleteCondition.ConditionPosition.x, 12.5f);
    EXPECT_FLOAT_EQ(table.GetMissionData(ID::ID4)->CompleteCondition.ConditionPosition.y, -3.0f);
    // A position row also keeps its whole value as the tag, unlike a pull row, where the tag is
    // just the part before the first comma.
    EXPECT_EQ(table.GetMissionData(ID::ID4)->CompleteCondition.ConditionObjectTag, "x:12.5,y:-3");
    // The value "x:12.5" has no y part; it is accepted and y stays 0.
    EXPECT_FLOAT_EQ(table.GetMissionData(ID::ID5)->CompleteCondition.ConditionPosition.y, 0.0f);

    const MissionCompleteCondition& upgrade = table.GetMissionData(ID::ID6)->CompleteCondition;
    // "MoveSpeed,5" splits at the comma into the upgrade and the number of its level.
    EXPECT_EQ(upgrade.PlayerUpgradeType, HoplinGameDataKeys::PlayerUpgradeType::MoveSpeed);
    EXPECT_EQ(static_cast<int>(upgrade.ConditionLevel), 5);

    const MissionCompleteCondition& kill = table.GetMissionData(ID::ID7)->CompleteCondition;
    // "R1ID0,R1ID1" becomes two packs, and PackOnlyOnMission arrives as SpawnOnMission.
    EXPECT_EQ(kill.ConditionEnemyIDList.size(), 2u);
    EXPECT_TRUE(kill.SpawnOnMission);
    EXPECT_EQ(kill.ConditionCount, 10);

    // Reward and room come from fields that the Row helper gives to all rows alike, so checking
    // one row is enough.
    const MissionData& any = *table.GetMissionData(ID::ID1);
    EXPECT_EQ(any.RewardType, MissionData::MissionRewardType::Currency);
    ASSERT_EQ(any.RewardCurrency.size(), 1u);
    EXPECT_FLOAT_EQ(any.RewardCurrency[0].Value, 50.0f);
    EXPECT_EQ(any.MissionRoom, RoomType::Room1);
}

TEST(MissionTable, RepairAndPullMissionsNameTheirObjectsInTheirValue) {
    MissionAsset table;
    // The spaces around PowerPortal are meant to be trimmed. The pull value holds three parts, the
    // tag and then x and y, while the count of 2 comes from its own field.
    ASSERT_FALSE(table.UpdateData(Array({
        Row(1, 1, "RepairObject", " PowerPortal "),
        Row(2, 2, "MoveObject", "Block,x:30,y:-758.5", 2),
        Row(3, 3, "KillEnemies", "Generator"),
    })));
    const MissionCompleteCondition& repair = table.GetMissionData(ID::ID1)->CompleteCondition;
    EXPECT_EQ(repair.ConditionObjectTag, "PowerPortal");
    EXPECT_EQ(repair.ConditionCount, 1);
    const MissionCompleteCondition& pull = table.GetMissionData(ID::ID2)->CompleteCondition;
    EXPECT_EQ(pull.ConditionObjectTag, "Block");
    EXPECT_FLOAT_EQ(pull.ConditionPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(pull.ConditionPosition.y, -758.5f);
    EXPECT_EQ(pull.ConditionCount, 2);
    EXPECT_EQ(table.GetMissionData(ID::ID3)->CompleteCondition.ConditionObjectTag, "")
        << "other kinds keep no tag";
}

// Three names yield two kinds: UnlockRoom is listed once however many rooms it names, and the
// rooms 3 and 5 go into a list of their own. UnlockCollector has no room and adds just its kind.
TEST(MissionTable, WorldChangesSplitIntoKindsAndRooms) {
    MissionAsset table;
    ASSERT_FALSE(table.UpdateData(
        Array({Row(1, 1, "KillEnemies", "", 1,
                   ", \"ChangeOnComplete\": \"UnlockRoom3,UnlockRoom5,UnlockCollector\"")})));
    const MissionData& row = *table.GetMissionData(ID::ID1);
    EXPECT_EQ(row.MissionOnCompleteWorldChangeTypeList,
              (std::vector<Change>{Change::UnlockRoom, Change::UnlockCollector}));
    EXPECT_EQ(row.MissionOnCompleteUnlockRoomList, (std::vector<RoomType>{RoomType::Room3, RoomType::Room5}));
}

TEST(MissionTable, NextMissionsFollowTheOrderSkippingGapsAndArchivedRows) {
    MissionAsset table;
    // The orders are 1, 2, 4, 4, 4, 5. From order 2 the search finds nothing at 3, passes over the
    // archived ID12 at 4 and takes ID13, the first usable row there.
    ASSERT_FALSE(table.UpdateData(Array({
        Row(1, 10, "KillEnemies"),
        Row(2, 11, "KillEnemies"),
        Row(4, 12, "KillEnemies", "", 1, ", \"Archive\": true"),
        Row(4, 13, "KillEnemies"),
        Row(4, 14, "KillEnemies"),
        Row(5, 15, "KillEnemies"),
    })));
    EXPECT_EQ(table.GetMissionData(ID::ID10)->NextMission, ID::ID11);
    EXPECT_EQ(table.GetMissionData(ID::ID11)->NextMission, ID::ID13)
        << "a gap is skipped, the first of equals wins";
    // The next mission needs a higher order, so ID14, which shares order 4 with ID13, is passed
    // over.
    EXPECT_EQ(table.GetMissionData(ID::ID13)->NextMission, ID::ID15);
    EXPECT_EQ(table.GetMissionData(ID::ID15)->NextMission, ID::WAITFORNEXTUPDATE);
    // The flag makes the controller follow NextMission instead of the id plus one.
    EXPECT_TRUE(table.GetMissionData(ID::ID10)->CustomNextMission);
}

TEST(MissionTable, ANextMissionFartherThanTheRowCountIsNotLookedFor) {
    MissionAsset table;
    // Three rows give a reach of 3 orders: from 1 to 3 is 2 and links, from 3 to 7 is 4 and does
    // not.
    ASSERT_FALSE(table.UpdateData(
        Array({Row(1, 10, "KillEnemies"), Row(3, 11, "KillEnemies"), Row(7, 12, "KillEnemies")})));
    EXPECT_EQ(table.GetMissionData(ID::ID10)->NextMission, ID::ID11) << "2 orders on, within 3 rows";
    EXPECT_EQ(table.GetMissionData(ID::ID11)->NextMission, ID::WAITFORNEXTUPDATE) << "4 orders on";
}

// Rows that do not chain once made every start search the table for each order up to the row
// count, for each row: a table at the row cap is read in one pass now.
TEST(MissionTable, ATableAtTheRowCapThatDoesNotChainIsReadWhole) {
    const auto rows = static_cast<int>(kMaxRemoteTableRows);
    std::string text = "[";
    for (int index = 0; index < rows; ++index) {
        // The orders lie one step farther apart than the row count, just out of reach. With 3 rows
        // they would be 4, 8 and 12: each gap is 4, the reach is 3, and no row finds a next one.
        text += (index ? "," : "") + Row((index + 1) * (rows + 1), 1000 + index, "KillEnemies");
    }
    text += "]";
    MissionAsset table;
    ASSERT_FALSE(table.UpdateData(text));
    EXPECT_EQ(table.Count(), kMaxRemoteTableRows);
    EXPECT_EQ(table.GetMissionData(static_cast<ID>(1000))->NextMission, ID::WAITFORNEXTUPDATE);

    const auto error =
        table.UpdateData(text.substr(0, text.size() - 1) + "," + Row(1, 1, "KillEnemies") + "]");
    ASSERT_TRUE(error) << "one row more than the cap";
    EXPECT_NE(error->message.find("rows"), std::string::npos) << error->message;
    // The extra row has not been stored either: the cap refuses the whole text and does not cut it
    // short.
    EXPECT_EQ(table.GetMissionData(ID::ID1), nullptr);
}

// The text offers another condition, a count of 7 and a reward of 50 acorns, but from an archived
// row only the flag is expected to arrive. The reward type None is the default of the authored
// row.
TEST(MissionTable, AnArchivedRowKeepsItsConditionAndReward) {
    MissionAsset table;
    MissionData authored;
    authored.CompleteCondition.CompleteConditionType = Condition::RepairObject;
    authored.CompleteCondition.ConditionObjectTag = "Generator";
    authored.NextMission = ID::ID9;
    table.SetMissionData(ID::ID3, authored);
    ASSERT_FALSE(table.UpdateData(Array({Row(1, 3, "KillEnemies", "", 7, ", \"Archive\": true")})));
    const MissionData& row = *table.GetMissionData(ID::ID3);
    EXPECT_TRUE(row.Archive);
    EXPECT_EQ(row.CompleteCondition.CompleteConditionType, Condition::RepairObject);
    EXPECT_EQ(row.NextMission, ID::ID9);
    EXPECT_EQ(row.RewardType, MissionData::MissionRewardType::None);
}

// A malformed text changes nothing, and the error names the row's line.
TEST(MissionTable, AMalformedTextIsRejectedWholeWithItsLine) {
    // Pairs a malformed row with a name, which is printed when an expectation fails and tells
    // which case it was.
    struct Case {
        const char* name;
        std::string badRow;
    };
    const Case cases[] = {
        {"room number", Row(2, 2, "KillEnemies", "", 1, ", \"ChangeOnStart\": \"UnlockRoomX\"")},
        {"upgrade without comma", Row(2, 2, "PlayerUpgrade", "MoveSpeed")},
        {"upgrade level", Row(2, 2, "FarmUpgrade", "AcornSpeed,two")},
        {"position without colon", Row(2, 2, "PlayerMoveToPosition", "12.5,-3")},
        // A count that does not read would be 0: the mission would be completed at once.
        {"count missing", "{\"Order\": 2, \"ID\": 2, \"ConditionType\": \"KillEnemies\"}"},
        {"count a word", ReplaceCount(Row(2, 2, "KillEnemies"), "\"three\"")},
        {"count a fraction", ReplaceCount(Row(2, 2, "KillEnemies"), "2.5")},
        {"count null", ReplaceCount(Row(2, 2, "KillEnemies"), "null")},
        {"count zero", Row(2, 2, "KillEnemies", "", 0)},
        {"count negative", Row(2, 2, "EarnCurrency", "AcornCurrency", -100)},
        {"a row that is a number", "7"},
        {"a row that is a list", "[1, 2]"},
        {"pull without its switch", Row(2, 2, "MoveObject", "Block")},
        {"pull with a bad coordinate", Row(2, 2, "MoveObject", "Block,x:30,z:4")},
    };
    for (const Case& c : cases) {
        // A new table for each case, so nothing from one can hide or cause a failure in the next.
        MissionAsset table;
        MissionData authored;
        authored.Description = "authored";
        table.SetMissionData(ID::ID1, authored);
        // The good row comes first and would replace "authored" with "d". That the old text
        // survives shows that no row is applied before all have been read.
        const auto error = table.UpdateData(Array({Row(1, 1, "KillEnemies"), c.badRow}));
        ASSERT_TRUE(error) << c.name;
        // The line is checked for rows that are objects; for the bare number and the list it is
        // enough that an error is returned.
        if (c.badRow.front() == '{') {
            EXPECT_EQ(error->line, 3) << c.name;
        }
        EXPECT_EQ(table.GetMissionData(ID::ID1)->Description, "authored") << c.name;
        EXPECT_EQ(table.GetMissionData(ID::ID2), nullptr) << c.name;
    }
    MissionAsset table;
    // Two texts that fail as a whole: the first breaks off in the middle of a row, the second is
    // valid JSON but an object where a list is required.
    EXPECT_TRUE(table.UpdateData("[{\"ID\": 1,"));
    EXPECT_TRUE(table.UpdateData("{\"ID\": 1}"));
}

TEST(MissionTable, TheBuiltInTableChainsToWaitForNextUpdate) {
    AssetController assets;
    // Works on a controller on the stack and loads the content by hand, without a world or a save.
    ASSERT_TRUE(assets.LoadBuiltInContent());
    MissionAsset* table = assets.MissionAsset();
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->Count(), 20u);
    ID id = ID::ID1;
    int steps = 0;
    // The limit of 200 steps ends the walk if the rows form a loop. The check after it then fails,
    // because the id is not the waiting mission.
    while (id != ID::WAITFORNEXTUPDATE && steps < 200) {
        const MissionData* row = table->GetMissionData(id);
        // Fatal on purpose: the next step reads through the pointer, and the message names the
        // mission whose row is absent.
        ASSERT_NE(row, nullptr) << "mission " << static_cast<int>(id) << " has no row";
        id = row->FollowingMission(id);
        ++steps;
    }
    EXPECT_EQ(id, ID::WAITFORNEXTUPDATE);
    // Reaching the end is not enough, since a chain broken early could also lead there; at least
    // 20 missions must lie on the way.
    EXPECT_GE(steps, 20);
}

}  // namespace
