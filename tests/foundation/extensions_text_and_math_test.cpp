/*
 * Checks the text, colour, vector and clone helpers by passing literal values and comparing the
 * results exactly. Much of it concerns the edges: needles that are absent or at the start, colours
 * that don't parse, null and empty sources. No world or fixture is used, so the tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "foundation/extensions/ColorExtension.h"
#include "foundation/extensions/DeepCloneExtensions.h"
#include "foundation/extensions/StringExtension.h"
#include "foundation/extensions/Vector2Extension.h"
#include "foundation/extensions/Vector3Extension.h"

namespace {

// The After functions keep the needle and drop what follows; the Before functions drop the needle
// too. A match at index 0 is treated like no match and returns the text whole. For the Last forms
// it is the last match that counts: in "abcabc" the last "a" is at index 3, which gives "abca".
TEST(StringExtension, CutsAtTheFirstOrLastNeedleUnlessItIsAbsentOrAtTheStart) {
    struct Case {
        std::string (*cut)(std::string_view, std::string_view);
        const char* name;
        const char* text;
        const char* needle;
        const char* expected;
    };
    const Case cases[] = {
        {StringExtension::RemoveEverythingAfterLast, "after last", "abcabc", "b", "abcab"},
        {StringExtension::RemoveEverythingAfterLast, "after last", "abcabc", "a", "abca"},
        {StringExtension::RemoveEverythingAfterLast, "after last", "abcabc", "x", "abcabc"},
        {StringExtension::RemoveEverythingAfterLast, "after last", "abc", "a", "abc"},
        {StringExtension::RemoveEverythingAfterFirst, "after first", "f(a) at g(b)", ")", "f(a)"},
        {StringExtension::RemoveEverythingAfterFirst, "after first", ")abc", ")", ")abc"},
        {StringExtension::RemoveEverythingBeforeFirst, "before first", "key=value", "=", "value"},
        {StringExtension::RemoveEverythingBeforeFirst, "before first", "=value", "=", "=value"},
        {StringExtension::RemoveEverythingBeforeLast, "before last", "a=b=c", "=", "c"},
        {StringExtension::RemoveEverythingBeforeLast, "before last", "abc", "x", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cut(c.text, c.needle), c.expected) << c.name << " of " << c.text << " with " << c.needle;
    }
}

TEST(StringExtension, CleaningTruncatingAndReversing) {
    EXPECT_EQ(StringExtension::RemoveWhiteSpaces(" a \t b\n c "), "abc");
    EXPECT_EQ(StringExtension::ConvertMultipleSpacesToSingleSpace("a  \t b\n\nc"), "a b c");
    EXPECT_EQ(StringExtension::RemoveSpecialCharacters("a\nb\r\tc d"), "abc d");
    // The index names the last character kept, so 2 keeps three characters and the last index, 4,
    // leaves the text as it is.
    EXPECT_EQ(StringExtension::TruncateAfterIndex("12345", 2), "123");
    EXPECT_EQ(StringExtension::TruncateAfterIndex("12345", 4), "12345");
    EXPECT_EQ(StringExtension::TruncateAfterIndex("12345", 3), "1234");
    EXPECT_EQ(StringExtension::Reverse("abc"), "cba");
    // The bytes C3 A9 form one UTF-8 character, so reversing has to move them as a pair. The
    // expected literal is split because a hex escape takes in all hex digits that follow, and the
    // a would become part of \xA9.
    EXPECT_EQ(StringExtension::Reverse("a\xC3\xA9z"),
              "z\xC3\xA9"
              "a");  // é stays whole
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty("x"));
}

TEST(ColorExtension, HexTextsAndNamedColours) {
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(ColorExtension::ColorToHex(red), "FF0000FF");
    EXPECT_EQ(ColorExtension::HexToColor("FF0000"), red);
    EXPECT_EQ(ColorExtension::HexToColor("#FF0000"), red);
    // Short forms double each digit, so f00 means FF0000 and 1234 means 11223344. Without alpha
    // digits the colour comes out opaque.
    EXPECT_EQ(ColorExtension::HexToColor("#f00"), red);
    EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::HexToColor("#11223344")), "11223344");
    EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::HexToColor("1234")), "11223344");
    // Five or seven digits, a letter outside the hex range, a # further in or no digits at all
    // yield kUnparsedColor, which callers can compare against.
    for (const char* bad : {"", "#", "GG0000", "FF000", "FF00000", "F#F0000"}) {
        EXPECT_EQ(ColorExtension::HexToColor(bad), ColorExtension::kUnparsedColor) << bad;
    }
    // Components are clamped to 0..1 before scaling, so 2 gives FF and -1 gives 00; 0.5 * 255 =
    // 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(ColorExtension::ColorToHex({2.0f, -1.0f, 0.5f, 1.0f}), "FF0080FF");
    EXPECT_EQ(ColorExtension::RGBToColor(255, 0, 51), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(ColorExtension::WithAlpha(red, 0.25f).a, 0.25f);

    EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::Green), "008000FF");  // the web's green, not X11's
    EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::LightGoldenodYellow), "FAFAD2FF");
    EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::Orange), "FFA500FF");
    EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::Purple), "800080FF");
}

TEST(VectorExtensions, ConstantsConversionsAndReplacedComponents) {
    EXPECT_EQ(Vector2Extension::half, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(Vector2Extension::down, engine::Vector2(0.0f, -1.0f));
    EXPECT_EQ(Vector3Extension::back, engine::Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(Vector2Extension::ToVector3({1.0f, 2.0f}), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3Extension::ToVector2({1.0f, 2.0f, 3.0f}), engine::Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2Extension::NewY({1.0f, 2.0f}, 5.0f), engine::Vector2(1.0f, 5.0f));
    const engine::Vector3 v{1.0f, 2.0f, 3.0f};
    // The two-letter forms take their values in the order of the name and leave the third
    // component alone: NewYZ turns (1, 2, 3) into (1, 7, 9).
    EXPECT_EQ(Vector3Extension::NewXZ(v, 7.0f, 9.0f), engine::Vector3(7.0f, 2.0f, 9.0f));
    EXPECT_EQ(Vector3Extension::NewYZ(v, 7.0f, 9.0f), engine::Vector3(1.0f, 7.0f, 9.0f));
    EXPECT_EQ(Vector3Extension::NewZ(v, 0.0f), engine::Vector3(1.0f, 2.0f, 0.0f));
}

TEST(DeepCloneExtensions, CopiesAreIndependentAndMissingValuesStayMissing) {
    Currency original{CurrencyTypes::CurrencyType::DiamondCurrency, CurrencyTypes::ItemType::None, 2.0f, 1};
    Currency copy = DeepCloneExtensions::DeepClone(original);
    copy.Value = 9.0f;
    EXPECT_EQ(original.Value, 2.0f);
    EXPECT_EQ(copy.CurrencyType, CurrencyTypes::CurrencyType::DiamondCurrency);

    EXPECT_EQ(DeepCloneExtensions::DeepClone(static_cast<const Currency*>(nullptr)), nullptr);
    EXPECT_EQ(DeepCloneExtensions::DeepClone(&original)->Part, 1);
    EXPECT_FALSE(DeepCloneExtensions::DeepClone(std::optional<Currency>{}).has_value());

    // A missing entry keeps its slot, so the copy has the same length and its indexes still line
    // up with the source.
    const std::vector<std::optional<Currency>> list{original, std::nullopt};
    const auto listCopy = DeepCloneExtensions::DeepClone(list);
    ASSERT_EQ(listCopy.size(), 2u);
    EXPECT_EQ(listCopy[0]->Value, 2.0f);
    EXPECT_FALSE(listCopy[1].has_value());

    const std::array<Currency, 2> array{original, original};
    EXPECT_EQ(DeepCloneExtensions::DeepClone(array)[1].Value, 2.0f);

    const std::map<std::string, std::vector<Currency>> dictionary{{"wallet", {original}}};
    auto dictionaryCopy = DeepCloneExtensions::DeepClone(dictionary);
    // The write goes through two levels, map and vector; a clone that shared the inner vector
    // would turn the source's 2 into 5.
    dictionaryCopy["wallet"][0].Value = 5.0f;
    EXPECT_EQ(dictionary.at("wallet")[0].Value, 2.0f);
}

}  // namespace
