// Outside text may nest without end; every walk over a parsed value recurses, so the reader
// refuses depth before building anything.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/JsonSerialize.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/LogCapture.h"

namespace engine {
namespace {

// Nested(2, '[', ']') gives "[[]]". The text is made by repetition, so great depths need no
// recursion here. The depth must not be negative, since the cast would turn it into an enormous
// length.
std::string Nested(int depth, char open, char close, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), open) + inside +
           std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonNesting, TextsDeeperThanTheLimitAreRefusedWithALoggedReason) {
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    // The loop counts from 0 up to and including the limit, so it opens one object more than is
    // allowed, and the tail closes the same number.
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i <= kMaxJsonNestingDepth; ++i) {
            text += "{\"a\":";
        }
        return text + "1" + std::string(static_cast<std::size_t>(kMaxJsonNestingDepth) + 1, '}');
    }();
    // The last case also holds an escaped quote followed by a bracket: a depth count that took
    // that quote for the end of the string would go wrong.
    const Case cases[] = {
        {"arrays at the limit", Nested(kMaxJsonNestingDepth, '[', ']'), true},
        {"arrays one past the limit", Nested(kMaxJsonNestingDepth + 1, '[', ']'), false},
        {"87,000 arrays", Nested(87000, '[', ']'), false},
        {"objects one past the limit", deepObject, false},
        {"an unclosed tower", std::string(100000, '['), false},
        {"brackets inside a string do not nest", "[\"" + std::string(1000, '[') + "\\\"[\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogCapture log;
        std::string error;

        const std::optional<Json> json = ParseJsonText(c.text, &error);

        EXPECT_EQ(json.has_value(), c.reads);
        if (!c.reads) {
            EXPECT_FALSE(error.empty());
        }
    }
    // With a null error pointer the caller gets no message, so the reason has to be found in the
    // log.
    const LogCapture log;
    EXPECT_FALSE(ParseJsonText(Nested(kMaxJsonNestingDepth + 1, '[', ']'), nullptr));
    EXPECT_TRUE(log.Contains(LogType::Error, "nested deeper than"));
}

// The depth never passes 11, yet over 100,000 brackets are opened in total. A count that failed to
// go down at each closing bracket would refuse this text.
TEST(JsonNesting, ManySiblingArraysAtAShallowDepthStillRead) {
    std::string text = "[";
    for (int i = 0; i < 10000; ++i) {
        text += (i > 0 ? "," : "") + Nested(10, '[', ']');
    }
    text += "]";
    const std::optional<Json> json = ParseJsonText(text, nullptr);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->size(), 10000u);
}

TEST(JsonNesting, RecordsFromTooDeepTextKeepTheirValues) {
    std::vector<int> values{1, 2};
    std::string error;
    EXPECT_FALSE(FromJsonText(Nested(100000, '[', ']'), values, &error));
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
}

TEST(JsonMembersPerLine, NestedValuesStayOnTheirMembersLine) {
    const Json json = Json::parse(R"({"a": 1, "deep": [[[{"b": "x"}]]], "s": "\u00fc"})");
    EXPECT_EQ(DumpMembersPerLine(json),
              "{\n    \"a\": 1,\n    \"deep\": [[[{\"b\":\"x\"}]]],\n    \"s\": \"\xC3\xBC\"\n}");
    EXPECT_EQ(DumpMembersPerLine(Json::object()), "{}");
    EXPECT_EQ(Json::parse(DumpMembersPerLine(json)), json);
}

TEST(JsonMembersPerLine, OutputStaysWithinAConstantOfTheInputHoweverDeepItNests) {
    std::string text = "{\"unknown\": [";
    // The outer object and the "unknown" array use two levels, so the innermost brackets land
    // exactly at the limit.
    for (int i = 0; i < 150; ++i) {
        text += (i > 0 ? "," : "") + Nested(kMaxJsonNestingDepth - 2, '[', ']');
    }
    text += "]}";
    const std::optional<Json> json = ParseJsonText(text, nullptr);
    ASSERT_TRUE(json);
    // A single member adds two line breaks and four spaces, 6 bytes, which fits in the 16 allowed.
    EXPECT_LE(DumpMembersPerLine(*json).size(), text.size() + 16);
    // Indenting every level, as the pretty form does, grows with the square of the depth.
    EXPECT_GT(DumpPrettyJson(*json).size(), 100 * text.size());
}

}  // namespace
}  // namespace engine
