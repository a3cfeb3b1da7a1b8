// The remote sheets as tables of inputs: upgrade blocks and their row counts, the intermediate
// JSON, the text tables and the pop-up offer tables.
#include <gtest/gtest.h>

#include <string>

#include "economy/Upgrades/UpgradeSheetConverter.h"
#include "economy/Upgrades/UpgradeTableReader.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/LogCapture.h"
#include "foundation/converters/AdOfferTableReader.h"
#include "foundation/converters/LanguageTableReader.h"
#include "foundation/data/BuffAsset.h"

namespace {

using engine::LogType;
using Level = HoplinGameDataAsset::LevelType;
using PlayerKind = HoplinGameDataAsset::PlayerUpgradeType;
using LabKind = HoplinGameDataAsset::PrototypeLabUpgradeType;
using FarmKind = HoplinGameDataAsset::FarmUpgradeType;
using Money = CurrencyTypes::CurrencyType;

// A player-upgrade block: name in cell 1, highest level in cell 3, 8 columns per block.
std::string PlayerHeader(const std::string& name, int highestLevel) {
    // The seven commas make exactly eight cells, so a second header joined on with one more comma
    // starts in cell 9, the first cell of the next block.
    return name + ",," + std::to_string(highestLevel) + ",,,,,";
}

// The stat is passed as text so that a test can write "1.5K", "15%" or an unreadable word. The
// five closing zeros fill the remaining currency cells and bring the row to the eight cells a
// block needs.
std::string PlayerRow(int level, const std::string& stat, int acorn) {
    return std::to_string(level) + "," + stat + "," + std::to_string(acorn) + ",0,0,0,0,0";
}

// Runs both steps, sheet to JSON and JSON to table, so its callers check the end result and not
// the form in between. The checks are EXPECT because gtest's ASSERT returns without a value, which
// a function with a result cannot do.
PlayerUpgradeTable ReadPlayerSheet(const std::string& csv) {
    Converted<std::string> json = UpgradeSheetConverter::PlayerUpgradeCsvToJson(csv);
    EXPECT_TRUE(json.Ok()) << (json.Ok() ? "" : json.Error().Describe());
    Converted<PlayerUpgradeTable> table = UpgradeTableReader::PlayerUpgradeJsonToData(json.Value());
    EXPECT_TRUE(table.Ok());
    return table.TakeValue();
}

// Levels count from 0, so the number in the header is the last level and not the number of rows.
TEST(UpgradeSheetTest, ABlockUsesItsHighestLevelPlusOneRowsOrFewerWhenTheSheetIsShort) {
    struct Case {
        int highestLevel;
        int dataRows;
        std::size_t expectedRows;
    };
    // With highest level 10, 14 rows give levels 0 to 10 and the last three rows are ignored,
    // while 5 rows give 5 without a failure. Highest level 0 still reads one row, and -1 reads
    // none but is accepted.
    const Case cases[] = {{10, 14, 11}, {10, 5, 5}, {0, 3, 1}, {-1, 3, 0}};
    for (const Case& c : cases) {
        // The second line holds column titles, so data starts on the third line; leaving it out
        // would lose the row of level 0.
        std::string csv = PlayerHeader("MoveSpeed", c.highestLevel) + "\ntitles\n";
        for (int level = 0; level < c.dataRows; ++level) {
            csv += PlayerRow(level, std::to_string(level * 2), 10 + level) + "\n";
        }
        const PlayerUpgradeTable table = ReadPlayerSheet(csv);
        // A kind without rows may be absent or present with an empty list. Both count as zero
        // rows, which is what the -1 case expects.
        const auto* levels = table.Find(PlayerKind::MoveSpeed);
        EXPECT_EQ(levels != nullptr ? levels->size() : 0u, c.expectedRows)
            << "highest level " << c.highestLevel;
    }
}

// The JSON goes block by block, not line by line: levels 0 and 1 of the first block become records
// 0 and 1, those of the second block records 2 and 3.
TEST(UpgradeSheetTest, TwoBlocksSideBySideGiveAllRecordsOfTheFirstThenOfTheSecond) {
    // The header ends in "\n" and the lines after it in "\r\n". A carriage return must not stay on
    // a row's last cell, where it would become part of a currency amount.
    const std::string csv = PlayerHeader("Slot Capacity", 1) + "," + PlayerHeader("ZapPower", 1) +
                            "\ntitles\r\n" + PlayerRow(0, "1.5K", 5) + "," + PlayerRow(0, "2", 7) + "\r\n" +
                            PlayerRow(1, "15%", 50) + "," + PlayerRow(1, "3", 70) + "\r\n";
    const Converted<std::string> json = UpgradeSheetConverter::PlayerUpgradeCsvToJson(csv);
    ASSERT_TRUE(json.Ok());
    const engine::Json parsed = *engine::ParseJsonText(json.Value(), nullptr);
    const engine::Json& records = parsed["PlayerUpgradeDataArray"];
    ASSERT_EQ(records.size(), 4u);
    // The converter passes the name on as written, with its blank; matching it to a kind is left
    // to the table reader.
    EXPECT_EQ(records[0]["PlayerUpgradeType"], "Slot Capacity");
    EXPECT_EQ(records[1]["Level"], "Level1");
    EXPECT_EQ(records[2]["PlayerUpgradeType"], "ZapPower");

    const PlayerUpgradeTable table = ReadPlayerSheet(csv);
    // Spaces in the kind's name are removed before matching.
    const PlayerUpgradeData& slot1 = *table.Find(PlayerKind::SlotCapacity)->Find(Level::Level1);
    // A percentage is stored as a fraction, so "15%" becomes 15 / 100 = 0.15.
    EXPECT_FLOAT_EQ(slot1.Stat, 0.15f);
    // Zero amounts leave no entry. The row fills six currency cells, but only the 50 acorns reach
    // the list.
    ASSERT_EQ(slot1.CurrencyData.size(), 1u);
    EXPECT_EQ(slot1.CurrencyData[0].CurrencyType, Money::AcornCurrency);
    EXPECT_FLOAT_EQ(slot1.CurrencyData[0].Value, 50.0f);
    // The K suffix multiplies by a thousand, 1.5 * 1000 = 1500, and may stand in the same column
    // as a percentage.
    EXPECT_FLOAT_EQ(table.Find(PlayerKind::SlotCapacity)->Find(Level::Level0)->Stat, 1500.0f);
}

// A sheet without data lines is no failure: the converters return Ok with "{}", which the table
// reader accepts in turn, so a caller needs no special case.
TEST(UpgradeSheetTest, TooShortSheetsGiveAnEmptyObject) {
    engine::LogCapture log;
    const Converted<std::string> player = UpgradeSheetConverter::PlayerUpgradeCsvToJson("a\nb");
    ASSERT_TRUE(player.Ok());
    EXPECT_EQ(player.Value(), "{}");
    EXPECT_TRUE(log.Contains(LogType::Warning, "CSV is missing headers or data lines."));
    EXPECT_EQ(UpgradeSheetConverter::ProtoypeLabCsvToJson("a").Value(), "{}");
    EXPECT_TRUE(log.Contains(LogType::Warning, "CSV is too short."));
    // The log already holds the warnings of the two calls above, so the farm check compares
    // counts: an empty farm text must add none.
    const std::size_t warnings = log.Count(LogType::Warning);
    EXPECT_EQ(UpgradeSheetConverter::FarmCsvToJson("").Value(), "{}");
    EXPECT_EQ(log.Count(LogType::Warning), warnings);
    // "{}" reads as a table with no rows.
    EXPECT_TRUE(UpgradeTableReader::PlayerUpgradeJsonToData("{}").Value().empty());
}

TEST(UpgradeSheetTest, BrokenSheetsFailWithTheirKeyAndLine) {
    struct Case {
        std::string csv;
        int line;
        const char* fragment;
    };
    // The cases are a highest level that is no number, a row of three cells, an unreadable stat, a
    // fractional acorn amount, an unreadable diamond amount and an empty acorn cell. The last one
    // differs from the lab sheet, where an empty cell counts as zero.
    const Case cases[] = {
        {"MoveSpeed,,ten,,,,,\nt\n" + PlayerRow(0, "1", 1), 1, "highest level"},
        {PlayerHeader("MoveSpeed", 1) + "\nt\n0,1,5\n", 3, "needs 8"},
        {PlayerHeader("MoveSpeed", 1) + "\nt\n" + PlayerRow(0, "fast", 1), 3, "stat"},
        {PlayerHeader("MoveSpeed", 1) + "\nt\n0,1,1.5,0,0,0,0,0", 3, "Acorn"},
        {PlayerHeader("MoveSpeed", 1) + "\nt\n0,1,1,x,0,0,0,0", 3, "Diamond"},
        {PlayerHeader("MoveSpeed", 1) + "\nt\n0,1,,0,0,0,0,0", 3, "Acorn"},
    };
    for (const Case& c : cases) {
        const Converted<std::string> json = UpgradeSheetConverter::PlayerUpgradeCsvToJson(c.csv);
        // Stops the test here on an unexpected success, since the checks below ask for the error,
        // which only a failed result has.
        ASSERT_FALSE(json.Ok()) << c.csv;
        EXPECT_EQ(json.Error().key, "PlayerUpgradeCSVString");
        EXPECT_EQ(json.Error().line, c.line) << c.csv;
        EXPECT_NE(json.Error().message.find(c.fragment), std::string::npos) << json.Error().message;
    }
}

// Unknown names pass the first step unharmed and are dropped in the second, one record at a time
// and with a logged error, so the good records beside them survive.
TEST(UpgradeSheetTest, UnknownKindsAndLevelsAreSkippedRecordByRecord) {
    engine::LogCapture log;
    // The Jetpack block has highest level 0, so its second row is not read at all. The level comes
    // from the row's own first cell, which is how 999 turns into Level999 although it stands in
    // the row for level 1.
    const std::string csv = PlayerHeader("Jetpack", 0) + "," + PlayerHeader("Health", 1) + "\nt\n" +
                            PlayerRow(0, "1", 1) + "," + PlayerRow(0, "100", 10) + "\n" +
                            PlayerRow(1, "2", 2) + "," + PlayerRow(999, "200", 20) + "\n";
    const PlayerUpgradeTable table = ReadPlayerSheet(csv);
    // An unknown kind must not end up under a real one, here SlotCapacity.
    EXPECT_FALSE(table.contains(PlayerKind::SlotCapacity));
    ASSERT_TRUE(table.contains(PlayerKind::Health));
    // Of the two Health rows only level 0 remains, because Level999 names no level.
    EXPECT_EQ(table.Find(PlayerKind::Health)->size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid upgrade type: Jetpack"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid level type: Level999"));
}

// The lab block is one cell wider than the player block because of its time column, and its
// highest level stands in the fourth cell instead of the third.
TEST(LabSheetTest, EmptyCellsAreZeroAndThePercentageColumnFollowsTheStatTitle) {
    // Two lab blocks of 9; line 2 titles cell 2 "Stat", so cell 2 of each block marks percentages.
    const std::string header = "SlotCapacity,,,1,,,,,,HelperMoveSpeed,,,0,,,,,";
    // The first block's title has blanks around "Stat" and must still be recognised, or
    // isPercentage would be false below.
    const std::string titles =
        "Level, Stat ,Time,Acorn,Diamond,Yellow,White,Blue,Orange,L,Stat,T,A,D,Y,W,B,O";
    const std::string row0 = "0,10%,60,100,,0,0,0,0,0,1.5,30,2K,1,0,0,0,0";
    // This row stops where the second block begins; the commas added at the call fill that block
    // with empty cells. Its highest level is 0, so nothing there is read for level 1.
    const std::string row1 = "1,20%,120,,,,,,,";
    const Converted<std::string> json = UpgradeSheetConverter::ProtoypeLabCsvToJson(
        header + "\n" + titles + "\n" + row0 + "\n" + row1 + ",,,,,,,,");
    ASSERT_TRUE(json.Ok()) << json.Error().Describe();
    const Converted<PrototypeLabUpgradeTable> table =
        UpgradeTableReader::PrototypeLabLoadJsonFromString(json.Value());
    ASSERT_TRUE(table.Ok());
    const PrototypeLabUpgradeData& slot0 = *table.Value().Find(LabKind::SlotCapacity)->Find(Level::Level0);
    // The flag comes from the % sign in the cell itself: "10%" sets it, while the helper's "1.5"
    // in an equally titled column does not.
    EXPECT_TRUE(slot0.isPercentage);
    EXPECT_FLOAT_EQ(slot0.Stat, 0.1f);
    EXPECT_FLOAT_EQ(slot0.UpgradeTime, 60.0f);
    // The empty diamond cell counts as zero and zeros are dropped, so the 100 acorns are the only
    // entry.
    EXPECT_EQ(slot0.CurrencyData.size(), 1u);
    const PrototypeLabUpgradeData& slot1 = *table.Value().Find(LabKind::SlotCapacity)->Find(Level::Level1);
    EXPECT_TRUE(slot1.CurrencyData.empty());
    const PrototypeLabUpgradeData& helper =
        *table.Value().Find(LabKind::HelperMoveSpeed)->Find(Level::Level0);
    EXPECT_FALSE(helper.isPercentage);
    ASSERT_EQ(helper.CurrencyData.size(), 2u);
    // Entries follow the column order, acorn before diamond, and amounts take the K suffix too:
    // "2K" is 2000.
    EXPECT_FLOAT_EQ(helper.CurrencyData[0].Value, 2000.0f);
    EXPECT_EQ(helper.CurrencyData[1].CurrencyType, Money::DiamondCurrency);
}

// The farm sheet has blocks of eight like the player sheet. Storage is no farm kind, so its record
// is dropped while AcornPerHour is kept.
TEST(FarmSheetTest, ReadsWholeStatsAndLogsItsOwnMessages) {
    engine::LogCapture log;
    const std::string csv =
        "AcornPerHour,,1,,,,,,Storage,,0,,,,,\nt\n0,60,0,0,0,0,0,0,0,5,0,0,0,0,0,0\n1,90,500,0,0,0,0,0,,,,,,,"
        ",\n";
    const Converted<std::string> json = UpgradeSheetConverter::FarmCsvToJson(csv);
    ASSERT_TRUE(json.Ok());
    const Converted<FarmUpgradeTable> table = UpgradeTableReader::FarmLoadJsonFromString(json.Value());
    ASSERT_TRUE(table.Ok());
    EXPECT_DOUBLE_EQ(table.Value().Find(FarmKind::AcornPerHour)->Find(Level::Level1)->Stat, 90.0);
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid FarmUpgradeType: Storage"));
    // Text that is not JSON comes back as a failed result and not as an empty table, so a caller
    // can tell it from a sheet without rows.
    EXPECT_FALSE(UpgradeTableReader::FarmLoadJsonFromString("{not json").Ok());
}

// A column counts only if its title names a language, so "Remark" between EN and FR is passed over
// without shifting FR.
TEST(LanguageTableTest, ReadsLanguageColumnsFromTheFourthOn) {
    const std::string csv =
        "ID,Key,Note,EN,Remark,FR\n"
        "12,k,n,Hello,skip,Bonjour\n"
        "13,k,n,Only English\n"
        " ,k,n,blank id\n"
        "word,k,n,word id\n"
        "12,k,n,Hello again,x,Salut\n";
    const LanguageTable table = LanguageTableReader::ReadTextTable(csv);
    // Of five rows only ids 12 and 13 remain: the blank id and "word" are skipped, and 12 appears
    // twice.
    ASSERT_EQ(table.size(), 2u);
    const auto& text12 = table.Find(12)->LanguageStringData;
    // The later of two rows with the same id wins, for each language it fills.
    EXPECT_EQ(text12.at(UIOptionsTypes::LanguageType::EN), "Hello again");
    EXPECT_EQ(text12.at(UIOptionsTypes::LanguageType::FR), "Salut");
    EXPECT_EQ(text12.size(), 2u);
    const auto& text13 = table.Find(13)->LanguageStringData;
    // Row 13 ends after its EN cell, so it gets no FR entry at all, not even an empty one.
    EXPECT_EQ(text13.size(), 1u);
    EXPECT_TRUE(LanguageTableReader::ReadTextTable("ID,a,b,EN").empty());
}

TEST(LanguageTableTest, PerLanguageTextsKeepTheirCommas) {
    LanguageTable table;
    table[12].LanguageStringData[UIOptionsTypes::LanguageType::EN] = "Level";
    // A sheet of nothing but its title line changes nothing, and the title itself is not taken for
    // a text.
    LanguageTableReader::MergeLanguageTexts(table, UIOptionsTypes::LanguageType::FR, "id,text");
    EXPECT_EQ(table.size(), 1u);
    // Only the first comma separates id and text, so the commas in text 40 stay. The rows without
    // a comma, with a blank id or with a word as id add nothing.
    LanguageTableReader::MergeLanguageTexts(
        table, UIOptionsTypes::LanguageType::FR,
        "id,text\r\n12,Niveau\n40,Oui, merci, beaucoup\n41\n ,blank\nword,x\n");
    EXPECT_EQ(table.Find(12)->LanguageStringData.at(UIOptionsTypes::LanguageType::FR), "Niveau");
    // Merging sets one language and leaves the texts already stored under the same id alone.
    EXPECT_EQ(table.Find(12)->LanguageStringData.at(UIOptionsTypes::LanguageType::EN), "Level");
    EXPECT_EQ(table.Find(40)->LanguageStringData.at(UIOptionsTypes::LanguageType::FR),
              "Oui, merci, beaucoup");
    EXPECT_EQ(table.size(), 2u);
}

// Title row: two rewards (a currency named in lower case, then a buff). 17 cells are the least a
// row must have to be read.
const std::string kRewardTitles = "Room,Missions,acorncurrency,,,SleepBeamPowerUp,,,,,,,,,,,";

// Each reward takes three cells from the third on: amount, enticement type, rate. The titles sit
// above the first cell of each group, and groups without a title give no reward.
TEST(AdOfferTableTest, ReadsConditionRowsAndSkipsOthersQuietly) {
    // The nine commas bring a row of eight filled cells to the required 17. Room3 gets only eight
    // commas, which makes 16 cells, and is skipped for that.
    const std::string pad = ",,,,,,,,,";
    const std::string csv = kRewardTitles + "\nignored\n" +
                            "Room1,3,100,EnticementTierMultiplier,2.5,1,flat add1,0.5" + pad + "\n" +
                            "room2,3,1,None,1,1,None,1" + pad + "\n" + "Room3,3,1,None,1,1,None,1,,,,,,,,\n" +
                            "Room4,0,x,?,y,2,FlatAdd3,1" + pad + "\n";
    const auto conditions = AdOfferTableReader::ReadRewardConditions(csv);
    ASSERT_TRUE(conditions.Ok());
    ASSERT_TRUE(conditions.Value().has_value());
    const auto& list = *conditions.Value();
    // Room1 and Room4 remain. "room2" is skipped because room names must match in case, unlike the
    // currency titles and enticement types.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Room, RoomTypes::RoomType::Room1);
    EXPECT_EQ(list[0].CompleteMissionCount, 3);
    ASSERT_EQ(list[0].Rewards.size(), 2u);
    EXPECT_TRUE(list[0].Rewards[0].IsCurrencyReward);
    EXPECT_EQ(list[0].Rewards[0].CurrencyType, Money::AcornCurrency);
    EXPECT_FLOAT_EQ(list[0].Rewards[0].BaseAmount, 100.0f);
    EXPECT_EQ(list[0].Rewards[0].EnticementType, AdRewardEntry::AdEnticementType::EnticementTierMultiplier);
    EXPECT_FLOAT_EQ(list[0].Rewards[0].Rate, 2.5f);
    EXPECT_FALSE(list[0].Rewards[1].IsCurrencyReward);
    EXPECT_EQ(list[0].Rewards[1].BuffType, BuffAsset::BuffType::SleepBeamPowerUp);
    // "flat add1" finds FlatAdd1, so both case and blanks are ignored for enticement types.
    EXPECT_EQ(list[0].Rewards[1].EnticementType, AdRewardEntry::AdEnticementType::FlatAdd1);
    // Unreadable amounts, types and rates become 0, None and 0.
    EXPECT_EQ(list[1].Room, RoomTypes::RoomType::Room4);
    EXPECT_FLOAT_EQ(list[1].Rewards[0].BaseAmount, 0.0f);
    EXPECT_EQ(list[1].Rewards[0].EnticementType, AdRewardEntry::AdEnticementType::None);
    EXPECT_FLOAT_EQ(list[1].Rewards[0].Rate, 0.0f);
}

TEST(AdOfferTableTest, ShortTextsGiveNoListAndBrokenRowsFail) {
    // Title and ignored line without a data row give a success that holds no list, so the caller
    // has to check has_value() before reading it.
    const auto tooShort = AdOfferTableReader::ReadRewardConditions(kRewardTitles + "\nx\n");
    ASSERT_TRUE(tooShort.Ok());
    EXPECT_FALSE(tooShort.Value().has_value());

    // The mission count is strict: "many" fails the whole read, while an unreadable amount or rate
    // merely becomes 0.
    const auto badMissions = AdOfferTableReader::ReadRewardConditions(
        kRewardTitles + "\nx\nRoom1,many,1,None,1,1,None,1,,,,,,,,,\n");
    ASSERT_FALSE(badMissions.Ok());
    EXPECT_EQ(badMissions.Error().line, 3);

    // Seven rewards need 2 + 21 cells; the row has 17.
    const std::string sevenRewards =
        "R,M,AcornCurrency,DiamondCurrency,YellowCheeseCurrency,WhiteCheeseCurrency,"
        "BlueCheeseCurrency,OrangeCheeseCurrency,NoAd";
    EXPECT_FALSE(
        AdOfferTableReader::ReadRewardConditions(sevenRewards + "\nx\nRoom1,1,,,,,,,,,,,,,,,\n").Ok());
}

// "150%" becomes 1.5 and a plain 0.5 is taken as it is, so both ways of writing may be mixed. The
// two-cell row gives no tier and no failure, whereas "lots" in a full row fails.
TEST(AdOfferTableTest, EnticementPercentsReadAsPerCent) {
    const auto tiers =
        AdOfferTableReader::ReadEnticementTiers("Tier,Min,Max\n1,150%,200%\n2,0.5,1\nshort,row\n");
    ASSERT_TRUE(tiers.Ok());
    ASSERT_EQ(tiers.Value().size(), 2u);
    EXPECT_EQ(tiers.Value()[0].Tier, 1);
    EXPECT_FLOAT_EQ(tiers.Value()[0].MinMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(tiers.Value()[0].MaxMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(tiers.Value()[1].MinMultiplier, 0.5f);
    EXPECT_TRUE(AdOfferTableReader::ReadEnticementTiers("").Value().empty());
    EXPECT_FALSE(AdOfferTableReader::ReadEnticementTiers("t\n1,lots,2\n").Ok());
}

// The text is split at commas, and an unreadable piece keeps its place as 0, so the values after
// it do not move to another index.
TEST(BuffValuesTest, PercentsDivideAndUnreadablePiecesBecomeZeroWithAnError) {
    engine::LogCapture log;
    EXPECT_EQ(BuffAsset::ParseValues("10%, 0.5, word"), (std::vector<float>{0.1f, 0.5f, 0.0f}));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid float value: word"));
    EXPECT_TRUE(BuffAsset::ParseValues("").empty());
    // Clears the earlier error so that the count below belongs to the next call alone.
    log.Clear();
    // A lone blank is one unreadable piece and gives a zero with an error, unlike the empty text
    // above, which gives no values.
    EXPECT_EQ(BuffAsset::ParseValues(" "), (std::vector<float>{0.0f}));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    // Blanks inside a piece are removed before reading, so "1 0 %" is 10% and gives 0.1.
    EXPECT_EQ(BuffAsset::ParseValues("1 0 %"), (std::vector<float>{0.1f}));
}

}  // namespace
