/*
 * Turns values into JSON and back and checks what survives. Writing and reading both go through a
 * type's Fields template, and reading assigns into an existing object, so what that object held
 * beforehand matters. FromJsonText returns false for text that does not parse, whereas a wrong
 * value inside valid text still returns true and adds a message with its path to the ReadContext.
 * FilledEverything supplies the object for the round trip, key order, wrong type and copy tests. A
 * LogCapture has to exist before the call whose messages it is to count.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/DeepCopy.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/LogCapture.h"

namespace engine {
namespace {

// The values have gaps, so the number in JSON must be the value and not the place in the list:
// Diamond is third but is written as 5.
enum class Kind : int { None = -1, Acorn = 0, Diamond = 5 };
HOPLIN_ENUM(Kind, None, Acorn, Diamond)

struct Drop {
    Kind Type = Kind::None;
    float Value = 0.0f;
    int Part = 0;
    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Value", Value);
        v("Part", Part);
    }
    bool operator==(const Drop&) const = default;
};

struct Owner {
    enum class Slot : int { Head = 0, Body = 1 };
    HOPLIN_NESTED_ENUM(Slot, Head, Body)
};

// Gathers the kinds of member the conversion handles. A new member needs a call in Fields and a
// value other than its default in FilledEverything, or the round trip proves nothing about it.
struct Everything {
    bool Flag = false;
    std::int8_t Small = 0;
    std::uint8_t SmallUnsigned = 0;
    std::int16_t Short = 0;
    std::uint16_t ShortUnsigned = 0;
    std::int32_t Int = 0;
    std::uint32_t IntUnsigned = 0;
    std::int64_t Long = 0;
    std::uint64_t LongUnsigned = 0;
    float Single = 0.0f;
    double Double = 0.0;
    std::string Text;
    Kind TheKind = Kind::None;
    Owner::Slot TheSlot = Owner::Slot::Head;
    Vector2 Position2;
    Vector3 Position3;
    Quaternion Rotation;
    Color Tint;
    Drop Nested;
    std::vector<Drop> Drops;
    std::vector<std::vector<int>> Grid;
    // A vector of bool hands out proxy objects instead of bool references, so its elements cannot
    // be filled in place as those of the other vectors can.
    std::vector<bool> Bits;
    std::array<int, 3> Triple{};
    std::map<std::string, int> ByName;
    std::map<Kind, Drop> ByKind;
    std::unordered_map<int, std::string> ById;
    std::optional<int> Nothing;
    std::optional<Drop> Something;

    template <class V>
    void Fields(V& v) {
        v("Flag", Flag);
        v("Small", Small);
        v("SmallUnsigned", SmallUnsigned);
        v("Short", Short);
        v("ShortUnsigned", ShortUnsigned);
        v("Int", Int);
        v("IntUnsigned", IntUnsigned);
        v("Long", Long);
        v("LongUnsigned", LongUnsigned);
        v("Single", Single);
        v("Double", Double);
        v("Text", Text);
        v("TheKind", TheKind);
        v("TheSlot", TheSlot);
        v("Position2", Position2);
        v("Position3", Position3);
        v("Rotation", Rotation);
        v("Tint", Tint);
        v("Nested", Nested);
        v("Drops", Drops);
        v("Grid", Grid);
        v("Bits", Bits);
        v("Triple", Triple);
        v("ByName", ByName);
        v("ByKind", ByKind);
        v("ById", ById);
        v("Nothing", Nothing);
        v("Something", Something);
    }
    // Compares all members, whether or not Fields names them, so one that is filled but not
    // visited makes the round trip fail.
    bool operator==(const Everything&) const = default;
};

// Several integers sit at the ends of their ranges, such as -128 for Small and
// 18446744073709551615 for LongUnsigned, so a narrower or signed step on the way would show.
// Nothing is left empty on purpose of coverage: it goes through as null, beside a filled
// Something.
Everything FilledEverything() {
    Everything e;
    e.Flag = true;
    e.Small = std::numeric_limits<std::int8_t>::min();
    e.SmallUnsigned = std::numeric_limits<std::uint8_t>::max();
    e.Short = -12345;
    e.ShortUnsigned = 54321;
    e.Int = std::numeric_limits<std::int32_t>::min();
    e.IntUnsigned = std::numeric_limits<std::uint32_t>::max();
    e.Long = std::numeric_limits<std::int64_t>::min();
    e.LongUnsigned = std::numeric_limits<std::uint64_t>::max();
    e.Single = 0.1f;
    e.Double = 1.0 / 3.0;
    // The literal is split before the "e" because a hex escape takes in as many hex digits as
    // follow it: "\x9Fe" would be read as one escape.
    e.Text =
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE2\x9C\x93 \"quoted\"\n\ttab";
    e.TheKind = Kind::Diamond;
    e.TheSlot = Owner::Slot::Body;
    e.Position2 = {1.5f, -2.25f};
    e.Position3 = {1, 2, 3};
    e.Rotation = {0.5f, 0.5f, 0.5f, 0.5f};
    e.Tint = {0.25f, 0.5f, 0.75f, 1};
    e.Nested = {Kind::Acorn, 2.5f, 3};
    e.Drops = {{Kind::Acorn, 1, 1}, {Kind::Diamond, 7.75f, 2}};
    e.Grid = {{1, 2}, {}, {3}};
    e.Bits = {true, false, true};
    e.Triple = {7, 8, 9};
    e.ByName = {{"b", 2}, {"a", 1}};
    e.ByKind = {{Kind::Diamond, {Kind::Diamond, 1, 1}}, {Kind::None, {}}};
    // The keys are out of order here, which does no harm to the round trip, since unordered maps
    // compare equal whatever their order.
    e.ById = {{30, "thirty"}, {-4, "minus four"}, {10, "ten"}};
    e.Something = Drop{Kind::Diamond, 4, 4};
    return e;
}

// The defaults are the test data: the expected text in PrettyTextHasTheEditorShape spells them
// out, so changing one means changing the other.
struct Save {
    Kind Room = Kind::Diamond;
    bool Unlocked = true;
    std::vector<Drop> Drops{{Kind::Acorn, 0.1f, 2}};
    std::map<Kind, int> Counts{{Kind::Diamond, 3}};
    std::int64_t LastSpawnUnix = 9007199254740993;
    std::vector<int> Empty;
    template <class V>
    void Fields(V& v) {
        v("Room", Room);
        v("Unlocked", Unlocked);
        v("Drops", Drops);
        v("Counts", Counts);
        v("LastSpawnUnix", LastSpawnUnix);
        v("Empty", Empty);
    }
};

// None of these defaults is zero or empty, so a member kept because its key was absent can be told
// from one that was reset.
struct Defaults {
    int Level = 7;
    std::string Name = "start";
    std::vector<int> Items{1, 2};
    Drop Nested{Kind::Acorn, 9, 9};
    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Name", Name);
        v("Items", Items);
        v("Nested", Nested);
    }
};

struct Lists {
    std::vector<Drop> Drops;
    std::optional<int> Maybe;
    template <class V>
    void Fields(V& v) {
        v("Drops", Drops);
        v("Maybe", Maybe);
    }
};

struct Wide {
    std::int64_t Signed = 0;
    std::uint64_t Unsigned = 0;
    template <class V>
    void Fields(V& v) {
        v("Signed", Signed);
        v("Unsigned", Unsigned);
    }
};

TEST(ReflectJson, EveryTypeRoundTripsThroughText) {
    const Everything original = FilledEverything();
    Everything read;
    ReadContext context;
    std::string error;

    ASSERT_TRUE(FromJsonText(ToJsonText(original), read, &error, &context)) << error;

    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(context.errors.empty()) << context.errors.front();
    EXPECT_EQ(read, original);
}

TEST(ReflectJson, TextListsKeysInDeclarationOrderOnePerLine) {
    const std::string text = ToJsonText(FilledEverything());

    // The first key is found at position 1, right after the opening brace, so starting from 0 lets
    // the strict comparison hold for it too.
    std::size_t previous = 0;
    for (const std::string_view name : FieldNames<Everything>()) {
        // The line break and exactly four spaces match top-level keys only, as keys inside nested
        // objects are indented further.
        const std::string key = "\n    \"" + std::string(name) + "\": ";
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
}

// Pins down several choices at once: enumerations are written as numbers, maps as arrays of Key
// and Value, an empty array stays on one line, and 0.1f appears as 0.1 and not as the longer
// decimal of its double.
TEST(ReflectJson, PrettyTextHasTheEditorShape) {
    EXPECT_EQ(ToJsonText(Save{}), R"({
    "Room": 5,
    "Unlocked": true,
    "Drops": [
        {
            "Type": 0,
            "Value": 0.1,
            "Part": 2
        }
    ],
    "Counts": [
        {
            "Key": 5,
            "Value": 3
        }
    ],
    "LastSpawnUnix": 9007199254740993,
    "Empty": []
})");
}

TEST(ReflectJson, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Defaults read;
    ReadContext context;

    ASSERT_TRUE(FromJsonText(R"({"Removed": 1, "Name": "changed", "Nested": {"Part": 1, "Extra": []}})", read,
                             nullptr, &context));

    EXPECT_TRUE(context.errors.empty());
    EXPECT_EQ(read.Level, 7);
    EXPECT_EQ(read.Name, "changed");
    EXPECT_EQ(read.Items, (std::vector<int>{1, 2}));
    // The nested object is merged into, not replaced: Part becomes 1, while Type and Value keep
    // Acorn and 9.
    EXPECT_EQ(read.Nested, (Drop{Kind::Acorn, 9, 1}));
}

TEST(ReflectJson, WrongTypesAreReportedWithTheirPathAndLeaveTheFieldAlone) {
    struct Case {
        const char* json;
        const char* expectedError;
    };
    // Each text holds one fault, so one message is expected. 9223372036854775808 is one more than
    // a signed 64-bit integer can hold, and the message still quotes it exactly. An array of fixed
    // size is refused as a whole when the count differs. The path in the last case goes straight
    // from Something to Part, with no step for the optional.
    const Case cases[] = {
        {R"({"Flag": 1})", "Flag: expected a boolean, found number"},
        {R"({"Int": "5"})", "Int: expected a whole number, found string"},
        {R"({"Int": 1.5})", "Int: expected a whole number, found number"},
        {R"({"Small": 300})", "Small: 300 is outside the range -128 to 127"},
        {R"({"SmallUnsigned": -1})", "SmallUnsigned: -1 is outside the range 0 to 255"},
        {R"({"Long": 9223372036854775808})",
         "Long: 9223372036854775808 is outside the range -9223372036854775808 to 9223372036854775807"},
        {R"({"Single": 1e39})", "Single: 1e+39 is too large for a float"},
        {R"({"Text": null})", "Text: expected a string, found null"},
        {R"({"TheKind": "Ruby"})", "TheKind: \"Ruby\" is not a declared name of this enumeration"},
        {R"({"Position2": [1, 2]})", "Position2: expected an object, found array"},
        {R"({"Drops": {}})", "Drops: expected an array, found object"},
        {R"({"Triple": [7, 8, 9, 10]})", "Triple: expected 3 elements, found 4"},
        {R"({"Something": {"Part": "x"}})", "Something.Part: expected a whole number, found string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Starting from filled values makes a cleared field visible: Drops must still have its two
        // entries after being given an object.
        const Everything original = FilledEverything();
        Everything read = original;
        ReadContext context;

        EXPECT_TRUE(FromJsonText(c.json, read, nullptr, &context));

        ASSERT_EQ(context.errors.size(), 1u);
        EXPECT_EQ(context.errors[0], c.expectedError);
        EXPECT_EQ(read, original);
    }
}

TEST(ReflectJson, BadElementsKeepTheirPlaceAndTheRestOfTheList) {
    Lists read;
    ReadContext context;

    FromJsonText(R"({"Drops": [{"Part": 1}, "oops", {"Value": "x", "Part": 3}], "Maybe": "no"})", read,
                 nullptr, &context);

    // The refused "oops" leaves a default Drop at index 1, so the third entry stays at index 2.
    // That entry loses only its bad Value, which stays 0, and its Part is still read as 3.
    EXPECT_EQ(read.Drops, (std::vector<Drop>{{Kind::None, 0, 1}, {}, {Kind::None, 0, 3}}));
    EXPECT_FALSE(read.Maybe.has_value());
    EXPECT_EQ(context.errors, (std::vector<std::string>{"Drops[1]: expected an object, found string",
                                                        "Drops[2].Value: expected a number, found string",
                                                        "Maybe: expected a whole number, found string"}));
}

TEST(ReflectJson, ReadsWithoutAContextLogTheirErrors) {
    const LogCapture log;
    Drop read;

    FromJson(Json::parse(R"({"Part": false})"), read);

    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Part: expected a whole number, found boolean"));
}

TEST(ReflectJson, SixtyFourBitIntegersAreExact) {
    for (const std::int64_t value : {std::int64_t{9007199254740993}, std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()}) {
        // Setting the top bit puts the unsigned number beyond the signed range: 9007199254740993
        // becomes 9232379236109516801.
        const Wide original{value, static_cast<std::uint64_t>(value) | (std::uint64_t{1} << 63)};
        const std::string text = ToJsonText(original);
        Wide read;

        ASSERT_TRUE(FromJsonText(text, read, nullptr));

        // Looks for the digits in the text itself, because an error in writing could otherwise be
        // hidden by a matching one in reading.
        EXPECT_NE(text.find(std::to_string(value)), std::string::npos) << text;
        EXPECT_EQ(read.Signed, original.Signed);
        EXPECT_EQ(read.Unsigned, original.Unsigned);
    }
}

TEST(ReflectJson, FiniteFloatingValuesRoundTripBitForBit) {
    const float floats[] = {0.1f, -0.0f, 3.14159274f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(), 16777216.0f, 1e-7f,
                            // The shortest decimal of this one, 7.038531e-26, reads as a double
                            // that rounds to the next float up.
                            0x1.5c87fap-84f};
    for (const float value : floats) {
        // The start value of 1 is not in the list, so a read that stored nothing would be noticed.
        float read = 1.0f;
        ASSERT_TRUE(FromJsonText(ToJsonText(value), read, nullptr));
        // The bytes are compared because == calls -0.0f and 0.0f equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&read, &value, sizeof value), 0) << value << " read as " << read;
    }
    const double doubles[] = {0.1, 1.0 / 3.0, std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(), -1e-300};
    for (const double value : doubles) {
        double read = 1.0;
        ASSERT_TRUE(FromJsonText(ToJsonText(value), read, nullptr));
        EXPECT_EQ(std::memcmp(&read, &value, sizeof value), 0) << value << " read as " << read;
    }
    EXPECT_EQ(ToJsonText(0.1f), "0.1");
}

TEST(ReflectJson, NonFiniteValuesAreWrittenAsZeroWithAWarning) {
    const LogCapture log;
    const std::vector<float> values{std::nanf(""), std::numeric_limits<float>::infinity(), 2.0f};

    EXPECT_EQ(ToJson(values), Json::parse("[0.0, 0.0, 2.0]"));
    EXPECT_EQ(ToJson(-std::numeric_limits<double>::infinity()), Json(0.0));
    // The NaN and the infinity in the vector give one warning each and the negative infinity gives
    // the third; 2.0f gives none.
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
}

// Compared as text because order is the point: sorted keys would put w first in a quaternion and a
// first in a color. The text also shows that whole numbers keep their ".0".
TEST(ReflectJson, MathTypesUseTheEditorsMemberNamesInOrder) {
    EXPECT_EQ(ToJson(Vector2{1, 2}).dump(), R"({"x":1.0,"y":2.0})");
    EXPECT_EQ(ToJson(Vector3{1, 2, 3}).dump(), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_EQ(ToJson(Quaternion{1, 2, 3, 4}).dump(), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    EXPECT_EQ(ToJson(Color{0.5f, 0.25f, 0, 1}).dump(), R"({"r":0.5,"g":0.25,"b":0.0,"a":1.0})");
}

TEST(ReflectJson, MapsAreKeyValueArraysInKeyOrder) {
    const std::unordered_map<int, std::string> byId{{30, "c"}, {-4, "a"}, {10, "b"}};
    const std::map<std::string, Kind> byName{{"z", Kind::Acorn}, {"m", Kind::Diamond}};

    // An unordered map has no order of its own, so sorting by key is what makes its output
    // predictable.
    EXPECT_EQ(ToJson(byId), Json::parse(R"([{"Key": -4, "Value": "a"}, {"Key": 10, "Value": "b"},
                                           {"Key": 30, "Value": "c"}])"));
    EXPECT_EQ(ToJson(byName), Json::parse(R"([{"Key": "m", "Value": 5}, {"Key": "z", "Value": 0}])"));
}

TEST(ReflectJson, MapEntriesWithoutAUsableKeyAreSkippedAndRepeatedKeysKeepTheLaterEntry) {
    std::map<Kind, int> read{{Kind::Acorn, 1}};
    ReadContext context;

    // The map held Acorn = 1 beforehand, but the entry with Key 0 and no Value ends up as 0, so
    // old contents do not supply missing values. That entry causes no message. Key 5 is first
    // stored with 1 and then replaced by 6, which is reported at the later index, 4.
    FromJsonText(R"([{"Key": 5, "Value": 1}, {"Value": 2}, {"Key": true, "Value": 3}, 4,
                     {"Key": 5, "Value": 6}, {"Key": 0}])",
                 read, nullptr, &context);

    EXPECT_EQ(read, (std::map<Kind, int>{{Kind::Diamond, 6}, {Kind::Acorn, 0}}));
    EXPECT_EQ(context.errors,
              (std::vector<std::string>{"[1]: entry without a Key is skipped",
                                        "[2].Key: expected a whole number, found boolean",
                                        "[3]: expected a Key/Value object, found number",
                                        "[4]: repeated key; the later entry replaces the earlier one"}));
}

TEST(ReflectJson, OptionalIsNullWhenEmpty) {
    // Starts out filled, so null has to clear it actively, unlike an absent key, which leaves a
    // member as it was.
    std::optional<int> value = 5;

    EXPECT_EQ(ToJson(std::optional<int>{}), Json(nullptr));
    FromJson(Json(nullptr), value);
    EXPECT_FALSE(value.has_value());
}

TEST(ReflectJson, InvalidTextReturnsFalseAndChangesNothing) {
    // The texts fail in different places: at once, part way through, after a complete value as in
    // "{} {}", and on a byte that is not valid UTF-8.
    for (const char* text : {"", "{", R"({"Part": })", "nul", "{} {}", "{\"Part\": 1,}", "\"\xFF\""}) {
        SCOPED_TRACE(text);
        Drop read{Kind::Acorn, 1, 2};
        std::string error;

        EXPECT_FALSE(FromJsonText(text, read, &error));

        EXPECT_FALSE(error.empty());
        EXPECT_EQ(read, (Drop{Kind::Acorn, 1, 2}));
    }
}

TEST(ReflectJson, InvalidUtf8IsReplacedWhenWriting) {
    // The literal is split because "b" is a hex digit and would otherwise join the escape. The
    // lone FF byte comes out as EF BF BD, the replacement character U+FFFD, so the written text
    // stays valid UTF-8.
    EXPECT_EQ(ToJsonText(std::string("a\xFF"
                                     "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(ReflectJson, DeepCopyIsEqualAndIndependent) {
    const Everything original = FilledEverything();

    Everything copy = DeepCopy(original);
    copy.Drops[0].Part = 99;

    // A second copy is made for this comparison because the first was changed above.
    EXPECT_EQ(DeepCopy(original), original);
    EXPECT_EQ(original.Drops[0].Part, 1);
}

}  // namespace
}  // namespace engine
