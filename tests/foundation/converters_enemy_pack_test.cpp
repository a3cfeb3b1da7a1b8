// The enemy-pack sheet: named columns, skipped lines, cell kinds, archived and unknown packs, and
// the kind and pack-id matchers.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/reflect/JsonSerialize.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/LogCapture.h"
#include "foundation/converters/EnemyPackConverter.h"
#include "foundation/converters/LenientJsonReader.h"

namespace {

using engine::LogType;
using EntityType = WorldTypes::EntityType;
using PackId = HoplinGameDataAsset::EnemyPackDataIDType;

// Has 23 columns, and a data line needs the same number of cells. The spaces in " ID " and "Enemy
// Name" are there on purpose, to check that they are dropped from the keys.
const std::string kHeader =
    "Rooms, ID ,Enemy Name,SpawnPoint,DestPoint,NumOfEnemy,SpawnRate,Exp,VisualType,EditorEnemyType,Tier,"
    "BehaviourBrain,Health,ChaseSpeed,FirstRetreat,RetreatRestriction,Acorn,AcornParts,Diamond,DiamondParts,"
    "PauseProb,Archived,Note";

// Adds the two leading cells to a tail of 21, which makes up the 23 of the header. The room and id
// together name the pack, so the tests vary them apart from the rest.
std::string Line(const std::string& room, const std::string& id, const std::string& rest) {
    return room + "," + id + "," + rest;
}

// EnemyName..Note for a plain pack.
const std::string kPlainTail =
    "601,2,0,3,20,5.5,Elite,GuardRobot,3,AtkGuard,1.5K,,Reverse,false,40,4,1,1,30%,FALSE,x";

TEST(EnemyPackSheetTest, MismatchedLinesAreSkippedWithTheirLineNumber) {
    engine::LogCapture log;
    const std::string csv = kHeader + "\n" + Line("0", "0", kPlainTail) + "\n\n" +
                            Line("0", "1", kPlainTail + ",extra") + "\r" + Line("1", "0", kPlainTail) + "\n";
    const Converted<std::string> json = EnemyPackConverter::EnemyPackCsvToJson(csv);
    ASSERT_TRUE(json.Ok());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Line 3 skipped due to mismatched column count."));
    const engine::Json parsed = *engine::ParseJsonText(json.Value(), nullptr);
    // A wrong cell count costs only that line; the packs before and after it are both kept.
    ASSERT_EQ(parsed["EnemyPackDataArray"].size(), 2u);
}

TEST(EnemyPackSheetTest, CellsBecomeNumbersWordsOrFalse) {
    const Converted<std::string> json =
        EnemyPackConverter::EnemyPackCsvToJson(kHeader + "\n" + Line("2", "5", kPlainTail));
    // Asserted rather than expected, because the lines below read the value.
    ASSERT_TRUE(json.Ok());
    const engine::Json record = (*engine::ParseJsonText(json.Value(), nullptr))["EnemyPackDataArray"][0];
    // The first column is always Room, written as the text it is; spaces leave the other keys.
    EXPECT_EQ(record["Room"], "2");
    // A number, unlike the text "2" of the first column, though both cells hold plain digits.
    EXPECT_EQ(record["ID"], 5);
    EXPECT_EQ(record["EnemyName"], 601);
    EXPECT_EQ(record["Exp"], 5.5);
    // "1.5K" is written out as 1.5 * 1000, so readers of the JSON needn't know the suffixes. In
    // the same way "30%" becomes 0.3.
    EXPECT_EQ(record["Health"], 1500.0);
    EXPECT_EQ(record["PauseProb"], 0.3);
    // The cell is empty, and an empty cell becomes the word "false" rather than an empty text or
    // 0.
    EXPECT_EQ(record["ChaseSpeed"], "false");
    EXPECT_EQ(record["EditorEnemyType"], "GuardRobot");
    EXPECT_EQ(record["Note"], "x");
}

// The final T could be taken for the suffix of "2T". Since "GuardRobot" is no number, the whole
// cell must stay text; read as 0, the kind of the enemy would be lost.
TEST(EnemyPackSheetTest, AWordEndingInASuffixLetterStaysAWord) {
    const std::string tail = "601,2,0,3,20,5,Normal,GuardRobotT,3,Normal,10,,Any,false,0,0,0,0,0,FALSE,x";
    const Converted<std::string> json =
        EnemyPackConverter::EnemyPackCsvToJson(kHeader + "\n" + Line("0", "0", tail));
    ASSERT_TRUE(json.Ok());
    const engine::Json record = (*engine::ParseJsonText(json.Value(), nullptr))["EnemyPackDataArray"][0];
    EXPECT_EQ(record["EditorEnemyType"], "GuardRobotT");
}

TEST(EnemyPackSheetTest, ARepeatedColumnKeepsItsFirstPlaceAndItsLastCell) {
    // "Room" again after the first column, and a name that only spaces tell apart.
    const std::string csv = "Rooms,ID,Health,Room,Heal th\n2,5,10,3,20\n";
    const Converted<std::string> json = EnemyPackConverter::EnemyPackCsvToJson(csv);
    ASSERT_TRUE(json.Ok());
    const engine::Json record = (*engine::ParseJsonText(json.Value(), nullptr))["EnemyPackDataArray"][0];
    ASSERT_EQ(record.size(), 3u);
    const auto first = record.items().begin();
    // Room still comes first although its value was replaced by the fourth cell.
    EXPECT_EQ(first.key(), "Room");
    // A number this time, since only the first column is written as text and the cell that won
    // stands in a later one.
    EXPECT_EQ(record["Room"], 3);
    EXPECT_EQ(record["ID"], 5);
    EXPECT_EQ(record["Health"], 20);
}

TEST(EnemyPackSheetTest, ACellThatIsNeitherNumberNorWordFailsWithItsLine) {
    const std::string tail = "601,2,0,3,20,5,Normal,GuardRobot,3,Normal,#,,Any,false,0,0,0,0,0,FALSE,x";
    const Converted<std::string> json =
        EnemyPackConverter::EnemyPackCsvToJson(kHeader + "\n" + Line("0", "0", tail));
    ASSERT_FALSE(json.Ok());
    EXPECT_EQ(json.Error().key, "EnemyPackCSVString");
    EXPECT_EQ(json.Error().line, 2);
}

// Reading the sheet straight into rows must give what writing its JSON and reading that back
// gives: the same records, the same problems at the same paths, the same failure.
TEST(EnemyPackSheetTest, RowsReadStraightFromTheSheetMatchTheRowsReadThroughItsJson) {
    // The cases aim at places where the two routes could part: repeated columns, values of the
    // wrong kind for their field, broken UTF-8, skipped lines and failures. "1e308K" stands for
    // 1e311, beyond the largest double of about 1.8e308.
    const struct {
        const char* what;
        std::string csv;
    } cases[] = {
        {"plain packs", kHeader + "\n" + Line("2", "5", kPlainTail) + "\n" + Line(" 1 ", "x", kPlainTail)},
        {"the earlier of two columns is unreadable", "Rooms,ID,Health,Health\n2,5,abc,20\n"},
        {"the later of two columns is unreadable", "Rooms,ID,Health,Health\n2,5,20,abc\n"},
        {"a second Room column", "Rooms,ID,Room\n2,5,3\n"},
        {"cells of the wrong kind", "Rooms,ID,Archived,Tier,VisualType,Exp\nTwo,1.5,5,2.5,7,false\n"},
        {"bytes that are not UTF-8",
         "Rooms,ID,VisualType\n2,5,\xff\xfe"
         "Bad\n\xc3,6,Elite\n"},
        {"a suffix that overflows", "Rooms,ID,Health\n2,5,1e308K\n"},
        {"skipped lines", "Rooms,ID,Health\n2,5\n2,6,1\n\n2,7,2,3\n"},
        {"a cell that fails", "Rooms,ID,Health\n2,5,1\n2,6,#\n"},
        {"no data line", "Rooms,ID,Health\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Converted<std::string> json = EnemyPackConverter::EnemyPackCsvToJson(c.csv);
        const Converted<EnemyPackSheetRows> rows = EnemyPackConverter::EnemyPackCsvToRows(c.csv);
        // Both routes have to agree on success first, since what can be read from the results
        // depends on it.
        ASSERT_EQ(rows.Ok(), json.Ok());
        if (!json.Ok()) {
            EXPECT_EQ(rows.Error().line, json.Error().line);
            EXPECT_EQ(rows.Error().message, json.Error().message);
            // A failed conversion has no rows to compare.
            continue;
        }
        // The longer route: the JSON text is parsed and read leniently into the same kind of
        // records, with problems gathered in a context of its own.
        EnemyPackDataArrayConverter throughJson;
        engine::ReadContext context;
        LenientJson::Read(*engine::ParseJsonText(json.Value(), nullptr), throughJson, context);
        // Comparing the records as JSON covers their serialized fields in one step.
        EXPECT_EQ(engine::ToJson(rows.Value().records), engine::ToJson(throughJson.EnemyPackDataArray));
        // A cell of the wrong kind doesn't fail the sheet but is noted as an error, so equal
        // records aren't enough; the notes must match too.
        EXPECT_EQ(rows.Value().context.errors, context.errors);
    }
}

TEST(EnemyPackSheetTest, TheTableReadsRowsDropsArchivedAndUnknownPacksAndKeepsTheLaterDuplicate) {
    engine::LogCapture log;
    std::string archived = kPlainTail;
    // Replaces the five letters of "FALSE" in the Archived cell, so the lower-case "true" must be
    // understood as well.
    archived.replace(archived.find("FALSE"), 5, "true");
    std::string later = kPlainTail;
    // Changes the first three characters, the name id 601, to tell the second R2ID5 line from the
    // first.
    later.replace(0, 3, "777");
    // Of the four lines, R2ID6 is archived, room 9 with id 0 names no known pack, and R2ID5 stands
    // twice. One pack is left.
    const std::string csv = kHeader + "\n" + Line("2", "5", kPlainTail) + "\n" + Line("2", "6", archived) +
                            "\n" + Line("9", "0", kPlainTail) + "\n" + Line("2", "5", later) + "\n";
    const Converted<std::string> json = EnemyPackConverter::EnemyPackCsvToJson(csv);
    ASSERT_TRUE(json.Ok());
    const Converted<HoplinGameDataAsset::EnemyPackTable> table =
        EnemyPackConverter::EnemyPackDataLoadJsonFromString(json.Value());
    ASSERT_TRUE(table.Ok());
    ASSERT_EQ(table.Value().size(), 1u);
    const EnemyPackData& pack = *table.Value().Find(PackId::R2ID5);
    // 777 comes from the last line, so a later duplicate replaces the earlier row.
    EXPECT_EQ(pack.EnemyNameTextID, 777);
    EXPECT_EQ(pack.RoomType, RoomTypes::RoomType::Room2);
    // The sheet counts spawn points from 1; a destination of 0 means none.
    EXPECT_EQ(pack.Spawnpoint, RoomSpawnPointTypes::RoomSpawnPointType::SpawnPoint2);
    EXPECT_FALSE(pack.UseDestinationPoint);
    EXPECT_EQ(pack.NumberOfEnemies, 3);
    EXPECT_FLOAT_EQ(pack.ExperienceProvided, 5.5f);
    const EnemyBehaviourData& behaviour = pack.EnemyBehaviourData;
    EXPECT_EQ(behaviour.AppearanceType, EnemyAppearanceTypes::AppearanceType::Elite);
    // The kind comes from two cells: "GuardRobot" and tier 3 are matched together as GuardRobotT3.
    EXPECT_EQ(behaviour.BehaviourType, EntityType::GuardRobotT3);
    EXPECT_EQ(behaviour.BehaviourBrainType, BehaviourBrainTypes::BehaviourBrainType::AtkGuard);
    EXPECT_FLOAT_EQ(behaviour.Health, 1500.0f);
    // The empty cell reached the JSON as "false", and a number field reads that as 0.
    EXPECT_FLOAT_EQ(behaviour.ChasePlayerSpeed, 0.0f);
    EXPECT_FLOAT_EQ(behaviour.PauseProb, 0.3f);
    EXPECT_EQ(behaviour.FirstRetreatType, RetreatDirectionTypes::RetreatDirectionType::Reverse);
    EXPECT_EQ(behaviour.RetreatRestriction, RetreatRestrictionTypes::RetreatRestrictionType::NoRestrection);
    // The word "false" names no restriction, so the field falls back as above and an error is
    // logged, but the pack is kept.
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid RetreatRestrictionType: 'false'"));
    // One entry for the acorn cells (40 with part 4) and one for the diamond cells (1 with part
    // 1), in that order.
    ASSERT_EQ(pack.CurrencyDropData.size(), 2u);
    EXPECT_EQ(pack.CurrencyDropData[0].CurrencyType, CurrencyTypes::CurrencyType::AcornCurrency);
    EXPECT_FLOAT_EQ(pack.CurrencyDropData[0].Value, 40.0f);
    EXPECT_EQ(pack.CurrencyDropData[0].Part, 4);
    EXPECT_EQ(pack.CurrencyDropData[1].CurrencyType, CurrencyTypes::CurrencyType::DiamondCurrency);
}

// kPlainTail with one of its cells (counted from EnemyName) replaced.
std::string PlainTailWith(std::size_t cell, const std::string& value) {
    // A copy, so the shared tail stays as it is for the other tests.
    std::string tail = kPlainTail;
    std::size_t start = 0;
    // Steps past one comma per round. For cell 3 the start moves to 4, 6 and then 8, where the "3"
    // of NumOfEnemy stands. The cell must be from 0 to 20: past the last comma, find gives npos,
    // and npos + 1 wraps to 0.
    for (std::size_t i = 0; i < cell; ++i) {
        start = tail.find(',', start) + 1;
    }
    // For the last cell there is no further comma, and replace then runs to the end of the text.
    const std::size_t end = tail.find(',', start);
    return tail.replace(start, end - start, value);
}

TEST(EnemyPackBoundsTest, ARowOutOfBoundsIsSkippedAndLoggedAndItsPackKeepsTheLiveRow) {
    struct Case {
        const char* name;
        std::size_t cell;
        const char* value;
        const char* named;
    };
    // The sheet step accepts these values; it is the table step that checks their ranges. "-1.5K"
    // arrives as -1500, and 1e39 fits a double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"a pack far larger than the pools", 3, "100000", "NumOfEnemy"},
        {"a negative pack", 3, "-1", "NumOfEnemy"},
        {"a negative spawn rate", 4, "-5", "SpawnRate"},
        {"experience beyond a float", 5, "1e39", "Exp"},
        {"a negative health", 10, "-1.5K", "Health"},
        {"a negative drop", 16, "-2", "Diamond"},
        {"a negative chance", 18, "-30%", "PauseProb"},
    };
    HoplinGameDataAsset::EnemyPackTable live;
    EnemyPackData liveRow;
    liveRow.PackId = PackId::R2ID5;
    // Differs from the 3 enemies in the sheet's plain tail, so the tests below can tell the live
    // row from a sheet row.
    liveRow.NumberOfEnemies = 4;
    live.insert_or_assign(PackId::R2ID5, liveRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second line is a sound pack, to show that the bad row doesn't take its neighbours
        // with it.
        const std::string csv = kHeader + "\n" + Line("2", "5", PlainTailWith(c.cell, c.value)) + "\n" +
                                Line("2", "6", kPlainTail) + "\n";
        const Converted<std::string> json = EnemyPackConverter::EnemyPackCsvToJson(csv);
        ASSERT_TRUE(json.Ok());
        // Starts after the sheet step, so the messages checked below come from loading the table.
        engine::LogCapture log;

        // The live table is an optional second argument that supplies the row for a pack whose new
        // row was refused.
        const Converted<HoplinGameDataAsset::EnemyPackTable> table =
            EnemyPackConverter::EnemyPackDataLoadJsonFromString(json.Value(), &live);
        const Converted<HoplinGameDataAsset::EnemyPackTable> withoutLive =
            EnemyPackConverter::EnemyPackDataLoadJsonFromString(json.Value());

        ASSERT_TRUE(table.Ok());
        ASSERT_EQ(table.Value().size(), 2u);
        // 4 is the live row's count.
        EXPECT_EQ(table.Value().Find(PackId::R2ID5)->NumberOfEnemies, 4);
        EXPECT_EQ(table.Value().Find(PackId::R2ID6)->NumberOfEnemies, 3);
        // The log names both the column at fault and the pack, so whoever edits the sheet can find
        // the cell.
        EXPECT_TRUE(log.Contains(LogType::Error, c.named));
        EXPECT_TRUE(log.Contains(LogType::Error, "R2ID5"));
        ASSERT_TRUE(withoutLive.Ok());
        // With no live table there is nothing to fall back on, so the refused pack is absent
        // rather than filled with defaults.
        EXPECT_EQ(withoutLive.Value().Find(PackId::R2ID5), nullptr);
    }
}

TEST(EnemyPackBoundsTest, TheEdgesOfTheRangesAreAccepted) {
    // A pack may hold 0 to 100 enemies with both ends included. A spawn rate of -1 is accepted
    // although -5 is refused in the test above, so a check for negative values alone would be too
    // strict.
    for (const auto& [cell, value] :
         {std::pair<std::size_t, const char*>{3, "100"}, {3, "0"}, {4, "-1"}, {4, "0"}}) {
        const Converted<std::string> json = EnemyPackConverter::EnemyPackCsvToJson(
            kHeader + "\n" + Line("2", "5", PlainTailWith(cell, value)));
        ASSERT_TRUE(json.Ok());
        const Converted<HoplinGameDataAsset::EnemyPackTable> table =
            EnemyPackConverter::EnemyPackDataLoadJsonFromString(json.Value());
        ASSERT_TRUE(table.Ok());
        EXPECT_NE(table.Value().Find(PackId::R2ID5), nullptr) << cell << " " << value;
    }
}

TEST(EnemyTypeTest, KindsMatchWithTheirTierThenByPrefixThenByPart) {
    engine::LogCapture log;
    struct Case {
        const char* kind;
        int tier;
        EntityType expected;
    };
    // Kind and tier are first joined as "GuardRobotT3". Tier 5 has no such name, so the kind alone
    // is matched as a prefix and gives T0. "guardrobot" with tier 2 gives T0 as well, because the
    // joined match heeds case and the prefix match doesn't. "GuardRobotT" with 3 would join to
    // "GuardRobotTT3". "Grater" begins no name and is found inside SuperGeneralGrater.
    const Case cases[] = {
        {"GuardRobot", 3, EntityType::GuardRobotT3},      {"GuardRobot", 5, EntityType::GuardRobotT0},
        {"guardrobot", 2, EntityType::GuardRobotT0},      {"GuardRobotT", 3, EntityType::GuardRobotT0},
        {"MadTinkerer", 0, EntityType::MadTinkererRobot}, {"Chef", 9, EntityType::ChefRobotT3},
        {"Grater", 0, EntityType::SuperGeneralGrater},    {"false", 1, EntityType::TinkerRobotT0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyPackConverter::GetEnemyType(c.kind, c.tier), c.expected) << c.kind << " " << c.tier;
    }
    // The message shows the joined text "falseT1". It is a plain log entry, not an error, although
    // the kind falls back to TinkerRobotT0.
    EXPECT_TRUE(log.Contains(LogType::Log, "Invalid WorldController.EntityType: 'falseT1'"));
}

// Pack ids get no loose matching, since a near miss would put a row under the wrong pack. Text
// that names no pack gives ERROR, and even the space in " 1" is enough for that.
TEST(EnemyTypeTest, PackIdsAreRoomAndIdExactly) {
    EXPECT_EQ(EnemyPackConverter::GetPackID(3, "4"), PackId::R3ID4);
    // Pins the number behind the name too, so a shift in the enum's values is noticed.
    EXPECT_EQ(static_cast<int>(EnemyPackConverter::GetPackID(3, "4")), 17);
    EXPECT_EQ(EnemyPackConverter::GetPackID(5, "11"), PackId::R5ID11);
    EXPECT_EQ(EnemyPackConverter::GetPackID(0, "2"), PackId::ERROR);
    EXPECT_EQ(EnemyPackConverter::GetPackID(1, " 1"), PackId::ERROR);
}

}  // namespace
