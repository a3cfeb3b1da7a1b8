// The quick reader must give what the general parser gives, value for value and kind for kind,
// and never accept a text the general parser refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/reflect/JsonReader.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"

namespace engine {
namespace {

// Json's == calls 1 and 1u and 1.0 equal; a reader that changed the kind of a number would
// change what is written back, so the kinds are compared too.
::testing::AssertionResult SameValue(const Json& a, const Json& b, const std::string& where = "$") {
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << where << ": kinds differ, " << a.dump() << " vs " << b.dump();
    if (a.is_object()) {
        if (a.size() != b.size())
            return ::testing::AssertionFailure() << where << ": member counts differ";
        auto ia = a.items().begin();
        auto ib = b.items().begin();
        for (; ia != a.items().end(); ++ia, ++ib) {
            if (ia.key() != ib.key())
                return ::testing::AssertionFailure()
                       << where << ": member '" << ia.key() << "' vs '" << ib.key() << "'";
            if (auto same = SameValue(ia.value(), ib.value(), where + "." + ia.key()); !same)
                return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size())
            return ::testing::AssertionFailure() << where << ": element counts differ";
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (auto same = SameValue(a[i], b[i], where + "[" + std::to_string(i) + "]"); !same)
                return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << where << ": signs of zero differ";
    if (a != b)
        return ::testing::AssertionFailure() << where << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

TEST(JsonReader, ReadsWhatTheGeneralParserReads) {
    const char* texts[] = {
        "{}",
        "[]",
        " \t\r\n{ \"a\" : [ 1 , 2 ] } \n",
        R"({"name": "Room0", "active": true, "layer": 0, "tag": null, "children": [{"name": "A"}, {}]})",
        R"({"b": 1, "a": 2, "c": 3})",
        R"({"a": 1, "b": 2, "a": {"x": [3]}})",
        R"([0, -0, 7, -7, 18446744073709551615, -9223372036854775808, 9223372036854775808])",
        R"([0.0, -0.0, 1.5, -2.25, 1e5, 1E-2, 2e+3, 0.1, 123456.789e-3, 5e-324, 1.7976931348623157e308])",
        R"(["", "plain", "tab\tand\nnew line", "\"\\\/\b\f\n\r\t"])",
        R"(["\u0041\u00e9\u4e2d", "\ud83d\ude00", "\u0000 inside"])",
        "[\"caf\xC3\xA9\", \"\xE4\xB8\xAD\", \"\xF0\x9F\x98\x80\", \"\xEF\xBF\xBF\", \"\xF4\x8F\xBF\xBF\"]",
        "\"a lone string\"",
        "42",
        "true",
        "null",
        R"([[[[[[[[[[{"deep": [[[]]]}]]]]]]]]]])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Json expected = Json::parse(text, nullptr, false);
        ASSERT_FALSE(expected.is_discarded());
        Json quick;
        ASSERT_TRUE(TryParseJsonQuickly(text, quick)) << "the quick reader gave this common form up";
        EXPECT_TRUE(SameValue(quick, expected));
        EXPECT_TRUE(SameValue(ParseJsonOrDiscarded(text), expected));
    }
}

TEST(JsonReader, RefusesWhatTheGeneralParserRefuses) {
    const std::string texts[] = {
        "",
        "   ",
        "{",
        "[1, 2",
        "[1, 2,]",
        R"({"a": 1,})",
        R"({"a" 1})",
        R"({a: 1})",
        "{'a': 1}",
        "[01]",
        "[-]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[1e]",
        "[1e+]",
        "[0x10]",
        "[NaN]",
        "[tru]",
        "[nul]",
        "[True]",
        "{} {}",
        "{} x",
        "\"unterminated",
        "[\"raw\ttab\"]",
        "[\"bad \\x escape\"]",
        "[\"\\u12\"]",
        "[\"\\ud800\"]",
        "[\"\\ud800\\u0041\"]",
        "[\"\\udc00\"]",
        "[\"\xC3\"]",
        "[\"\xC0\xAF\"]",
        "[\"\xE0\x80\xAF\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xFF\"]",
        "[\"\x80\"]",
        "[1e400]",
        "// comment\n{}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Json::parse(text, nullptr, false).is_discarded());
        Json quick;
        EXPECT_FALSE(TryParseJsonQuickly(text, quick));
        EXPECT_TRUE(ParseJsonOrDiscarded(text).is_discarded());
    }
}

// Forms the quick reader leaves to the general parser still read as the general parser reads them.
TEST(JsonReader, HandsUnusualFormsToTheGeneralParser) {
    const std::string texts[] = {
        "\xEF\xBB\xBF{\"after a byte order mark\": 1}",
        std::string("[1]") + '\0' + " the general parser stops at a NUL",
        "[18446744073709551616, -9223372036854775809, 1e-400]",
        std::string(600, '[') + std::string(600, ']'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const Json expected = Json::parse(text, nullptr, false);
        ASSERT_FALSE(expected.is_discarded());
        EXPECT_TRUE(SameValue(ParseJsonOrDiscarded(text), expected));
    }
}

// Runs of spaces and of plain string characters are scanned several bytes at a time: whatever
// ends a run must be seen at every offset within those bytes, and nothing that only looks like
// it (a byte one off from a space or a quote, next to a real one) may pass for it. Each text is
// read quickly and as the general parser reads it, or refused as it refuses it.
TEST(JsonReader, FindsWhatEndsARunAtEveryOffset) {
    const std::string stops[] = {"\n",   "\t",   "\r\n  \t", " ",       "!",        "#",
                                 "\"",   "\\\\", "\\n",      "\\u0021", "\xC3\xA9", "\xE4\xB8\xAD",
                                 "\x7F", "\x01", "\x1F",     "\xFF",    "\x80",     std::string(1, '\0')};
    for (int run = 0; run <= 19; ++run) {
        const std::string spaces(static_cast<std::size_t>(run), ' ');
        const std::string letters(static_cast<std::size_t>(run), 'a');
        for (const std::string& stop : stops) {
            for (const std::string& text : {"[" + spaces + stop + spaces + "1" + spaces + "]",
                                            "{\"" + letters + stop + letters + "\": \"" + letters + "\"}",
                                            "[\"" + letters + stop + "\"" + spaces + "]"}) {
                SCOPED_TRACE(::testing::PrintToString(text));
                const Json expected = Json::parse(text, nullptr, false);
                Json quick;
                const bool read = TryParseJsonQuickly(text, quick);
                if (expected.is_discarded()) {
                    EXPECT_FALSE(read);
                } else {
                    ASSERT_TRUE(read) << "the quick reader gave this common form up";
                    EXPECT_TRUE(SameValue(quick, expected));
                }
            }
        }
    }
}

// Short decimals are read by a quicker path than long ones and those with exponents: every length
// and place of the point on either side of where it changes reads as the general parser reads it.
TEST(JsonReader, ReadsDecimalsOfEveryLengthAsTheGeneralParserDoes) {
    std::uint64_t state = 12345;  // a fixed sequence of digits
    const auto nextDigit = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<char>('0' + (state >> 33) % 10);
    };
    std::string text = "[";
    for (int length = 2; length <= 19; ++length) {
        for (int point = 1; point < length; ++point) {
            for (const char* sign : {"", "-"}) {
                std::string number = sign;
                for (int i = 0; i < length; ++i) {
                    if (i == point)
                        number += '.';
                    number += i == 0 && point > 1 ? static_cast<char>('1' + (state >> 40) % 9) : nextDigit();
                }
                text += number + ",";
            }
        }
    }
    text += "0.1, 0.7, 2.675, 1.0000000000000002, 9007199254740993.0, 0.000000000000001, -0.0]";
    const Json expected = Json::parse(text);
    Json quick;
    ASSERT_TRUE(TryParseJsonQuickly(text, quick));
    EXPECT_TRUE(SameValue(quick, expected));
}

TEST(JsonReader, EveryContentFileReadsTheSameAndQuickly) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder::Path())) {
        if (entry.path().extension() != ".json")
            continue;
        SCOPED_TRACE(entry.path().string());
        std::string text;
        ASSERT_TRUE(ReadTextFile(entry.path(), text));
        const Json expected = Json::parse(text, nullptr, false);
        Json quick;
        const bool read = TryParseJsonQuickly(text, quick);
        EXPECT_EQ(read, !expected.is_discarded());
        if (read) {
            EXPECT_TRUE(SameValue(quick, expected));
        }
        ++files;
    }
    EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace engine
