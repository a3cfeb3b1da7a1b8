// The cell-level rules every remote table shares: lines and cells, numbers with suffixes, enum
// names and PascalCase.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/util/LogCapture.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/converters/ObjectFlattener.h"
#include "foundation/converters/RemoteNumber.h"
#include "foundation/data/BuffAsset.h"
#include "foundation/data/HoplinGameDataAsset.h"

namespace {

using engine::LogType;

// Line ends count as breaks, not as lines of their own, so the final "\n" adds no empty line. A
// line holding one space isn't empty and is kept.
TEST(CsvTextTest, LineSplittingDropsEmptyLinesAndKnowsItsBreaks) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(CsvText::SplitLines("a\r\n\r\nb\nc\n"), (Lines{"a", "b", "c"}));
    // A lone carriage return stays inside its line for the readers that split at "\r\n" only.
    EXPECT_EQ(CsvText::SplitLines("a\rb\n"), (Lines{"a\rb"}));
    // Here "\r", "\n" and "\r\n" each end a line, where SplitLines leaves a lone "\r" in the text.
    EXPECT_EQ(CsvText::SplitLinesAtAnyBreak("a\rb\r\n\nc"), (Lines{"a", "b", "c"}));
    EXPECT_TRUE(CsvText::SplitLines("").empty());
    EXPECT_EQ(CsvText::SplitLines(" \n"), (Lines{" "}));
}

// A text with n commas gives n + 1 cells, so "a,,b," has four and an empty text has one, unlike
// SplitLines, which gives no lines for it. Spaces stay in the cells; trimming is left to whoever
// reads them.
TEST(CsvTextTest, EveryCommaStartsACell) {
    using Cells = std::vector<std::string_view>;
    EXPECT_EQ(CsvText::SplitCells("a,,b,"), (Cells{"a", "", "b", ""}));
    EXPECT_EQ(CsvText::SplitCells(""), (Cells{""}));
    EXPECT_EQ(CsvText::SplitCells(" x , y"), (Cells{" x ", " y"}));
}

TEST(RemoteNumberTest, ParseValueReadsSuffixesOnlyAfterANumber) {
    struct Case {
        const char* cell;
        double expected;
    };
    // A suffix counts only if what stands before it is a number: "2.5K" is 2.5 * 1000 and "15%" is
    // 15 / 100. In "12KK" the last K leaves "12K", which is no number, so the cell gives 0.
    // Unreadable and empty cells give 0 as well, so a caller can't tell them from a real zero by
    // this method.
    const Case cases[] = {
        {"2.5K", 2500.0}, {"15%", 0.15},   {"1Q", 1e15},     {"3M", 3e6},
        {"1.5B", 1.5e9},  {"2T", 2e12},    {" 4K ", 4000.0}, {"-4%", -0.04},
        {"12", 12.0},     {"0.25", 0.25},  {"", 0.0},        {"   ", 0.0},
        {"abc", 0.0},     {"%", 0.0},      {"K", 0.0},       {"GuardRobotT", 0.0},
        {"12KK", 0.0},    {"1e3", 1000.0}, {"+7", 7.0},      {"1,5", 0.0},
    };
    for (const Case& c : cases) {
        // Allows for the last-digit rounding of values such as 15 / 100.
        EXPECT_DOUBLE_EQ(RemoteNumber::ParseValue(c.cell), c.expected) << "cell '" << c.cell << "'";
    }
}

// ReadSuffixed gives no value instead of 0, which lets a caller keep the cell as a word. A plain
// "12" is refused too, because this method demands a suffix.
TEST(RemoteNumberTest, ASuffixedWordIsNotANumber) {
    EXPECT_FALSE(RemoteNumber::ReadSuffixed("GuardRobotT").has_value());
    EXPECT_FALSE(RemoteNumber::ReadSuffixed("BigM").has_value());
    EXPECT_FALSE(RemoteNumber::ReadSuffixed("12").has_value());
    EXPECT_EQ(RemoteNumber::ReadSuffixed("12M"), 12e6);
    // Untrimmed: a space after the suffix hides it, and the rest is no plain number either.
    EXPECT_FALSE(RemoteNumber::ReadNumberWithSuffix("5K ").has_value());
    // Spaces around a plain number do no harm; it is only the suffix that must be the very last
    // character.
    EXPECT_EQ(RemoteNumber::ReadNumberWithSuffix(" 5 "), 5.0);
}

TEST(RemoteNumberTest, WholeNumbersRejectFractionsAndWords) {
    // Starts at a value that no case reads, so the 42 below must come from the first call.
    int value = -1;
    EXPECT_TRUE(RemoteNumber::ReadWholeNumber(" 42 ", value));
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(RemoteNumber::ReadWholeNumber("4.5", value));
    EXPECT_FALSE(RemoteNumber::ReadWholeNumber("", value));
    EXPECT_FALSE(RemoteNumber::ReadWholeNumber("ten", value));
    // Too large for a 32-bit int, and refused rather than wrapped or cut to the limit.
    EXPECT_FALSE(RemoteNumber::ReadWholeNumber("99999999999", value));
    // Still 42 after four failed reads, so a failure leaves the caller's value untouched.
    EXPECT_EQ(value, 42);
}

TEST(ToPascalCaseTest, DropsUnderscoresAndRaisesTheLetterAfterThem) {
    // Letters that don't follow an underscore keep their case, so "ZAP_power" becomes "ZAPPower".
    // Leading, double and trailing underscores vanish without leaving a gap.
    const std::pair<const char*, const char*> cases[] = {
        {"zap_power", "ZapPower"},
        {"ZAP_power", "ZAPPower"},
        {"", ""},
        {"a", "A"},
        {"_x", "X"},
        {"sleep_beam_power_up", "SleepBeamPowerUp"},
        {"a__b", "AB"},
        {"ab_", "Ab"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ToPascalCase(input), expected) << input;
    }
}

// A small enumeration with a negative sentinel, a gap and overlapping names.
enum class Fruit : int { None = -1, Apple = 0, Apricot = 5, GreenApple = 7, Banana = 10 };
HOPLIN_ENUM(Fruit, None, Apple, Apricot, GreenApple, Banana)

TEST(GetEnumTypeTest, MatchesExactThenPascalCaseThenPrefixThenContains) {
    struct Case {
        const char* text;
        Fruit expected;
    };
    // The steps run from strict to loose, and the first hit wins. "apple" becomes "Apple" and
    // matches exactly before GreenApple is tried as a name containing it. "AP" begins both Apple
    // and Apricot, so the earlier one is taken, while "apr" fits Apricot alone. "nana" begins no
    // name and is found inside Banana.
    const Case cases[] = {
        {"Banana", Fruit::Banana},
        {" Ban ana ", Fruit::Banana},
        {"10", Fruit::Banana},
        {"green_apple", Fruit::GreenApple},
        {"apr", Fruit::Apricot},
        {"AP", Fruit::Apple},
        {"apple", Fruit::Apple},
        {"nana", Fruit::Banana},
        {"None", Fruit::None},
        // The sentinel comes last in the loose matches, so an empty text gives the first real value.
        {"", Fruit::Apple},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(GetEnumType<Fruit>(c.text), c.expected) << "text '" << c.text << "'";
    }
    // Loose matches are silent; an error is logged only when nothing fits.
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// The fallback is the value 0, which for Fruit is Apple, a real entry. The returned value alone
// therefore doesn't show a miss; the log does.
TEST(GetEnumTypeTest, OnlyDeclaredNumbersAreTakenAndAMissGivesZeroWithAnError) {
    engine::LogCapture log;
    // 6 is no declared value; no name contains "6" either.
    EXPECT_EQ(GetEnumType<Fruit>("6"), static_cast<Fruit>(0));
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid Fruit: '6'"));
    // Empties the capture so that the next check can't be met by the message about "6".
    log.Clear();
    EXPECT_EQ(GetEnumType<Fruit>("false"), static_cast<Fruit>(0));
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid Fruit: 'false'"));
    // "5" is declared: Apricot, though "5" is also no part of any name.
    EXPECT_EQ(GetEnumType<Fruit>("5"), Fruit::Apricot);
}

TEST(GetEnumTypeTest, ReadsTheGameEnumerationsAsTheSheetsWriteThem) {
    using Buff = BuffAsset::BuffType;
    EXPECT_EQ(GetEnumType<Buff>("sleep_beam_power_up"), Buff::SleepBeamPowerUp);
    // Not a full name, so it is found as a prefix.
    EXPECT_EQ(GetEnumType<Buff>("sleep"), Buff::SleepBeamPowerUp);
    // In contrast to Fruit, empty text gives None here, so None isn't passed over for its name.
    EXPECT_EQ(GetEnumType<Buff>(""), Buff::None);
    EXPECT_EQ(GetEnumType<Buff>("90010"), Buff::EquipmentHealthT1);
    using Pack = HoplinGameDataAsset::EnemyPackDataIDType;
    // ERROR (-1) is last in the loose order.
    EXPECT_EQ(GetEnumType<Pack>("R3"), Pack::R3ID0);
    EXPECT_EQ(GetEnumType<HoplinGameDataAsset::LevelType>("Level12"),
              HoplinGameDataAsset::LevelType::Level12);
}

}  // namespace

namespace {

TEST(ObjectFlattenerTest, FlattensJsonArraysOfObjectsAndArraysAndReportsAnythingElse) {
    // Only values are kept, without their keys. The bare 4 in the outer array leaves no trace,
    // whereas the empty object still gives a pair of braces.
    EXPECT_EQ(ObjectFlattener::FlattenJsonArray(R"([{"a": 1, "b": "x"}, [2, 3], 4, {}])"),
              R"({1,"x"}{2,3}{})");
    EXPECT_EQ(ObjectFlattener::FlattenJsonArray("[]"), "");
    EXPECT_EQ(ObjectFlattener::FlattenJsonArray(R"({"a": 1})"), "[Error parsing JSON: not a JSON array]");
    // rfind with position 0 tests for a prefix. The rest of the message isn't pinned, as its
    // wording depends on the parse error.
    EXPECT_EQ(ObjectFlattener::FlattenJsonArray("[1,").rfind("[Error parsing JSON: ", 0), 0u);
}

struct FlattenedRecord {
    int Count = 3;
    std::string Name = "pack";
    CurrencyTypes::CurrencyType Kind = CurrencyTypes::CurrencyType::DiamondCurrency;
    std::vector<Currency> Drops;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Name", Name);
        v("Kind", Kind);
        v("Drops", Drops);
    }
};

TEST(ObjectFlattenerTest, TablesKeepSimpleValuesAndTurnListsIntoOneText) {
    FlattenedRecord record;
    // Only the value and part are set, so the "AcornCurrency" and "None" expected below come from
    // the defaults.
    Currency acorn;
    acorn.Value = 5.0f;
    acorn.Part = 2;
    record.Drops = {acorn};
    const engine::Json table = ObjectFlattener::ToDictionary(&record);
    EXPECT_EQ(table["Count"], 3);
    EXPECT_EQ(table["Name"], "pack");
    // An enum directly in the record is stored as its number, while enums inside the flattened
    // list are written by name.
    EXPECT_EQ(table["Kind"], 2);
    EXPECT_EQ(table["Drops"], R"({"AcornCurrency","None",5.0,2})");
    // A null record gives an empty table instead of a failure.
    EXPECT_TRUE(ObjectFlattener::ToDictionary<FlattenedRecord>(nullptr).empty());
}

}  // namespace
