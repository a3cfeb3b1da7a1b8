// Rich-text tags to runs: the table of what the game and remote texts send.
#include <gtest/gtest.h>

#include "engine/ui/text/ColorText.h"
#include "engine/ui/text/RichTextParser.h"

namespace engine::ui {
namespace {

// Feeds tagged strings to the rich-text parser and compares the runs that come back with runs
// built by hand. Chars builds a plain text run, and the other builders start from it and change
// the kind, so the default size and colour stay in one place. Those defaults agree with the base
// style of the table test, which lets a case spell out only what its tags change. The later tests
// parse with a label style of their own and check hex colours without any tags around them.
constexpr Color kWhite = Color::White();

TextRun Chars(std::string text, float size = 40.0f, Color color = kWhite, bool bold = false,
              std::string gradient = {}) {
    TextRun run;
    run.text = std::move(text);
    run.size = size;
    run.color = color;
    run.bold = bold;
    run.gradient = std::move(gradient);
    return run;
}
// A break has empty text but still carries the size and colour in force where it stands.
TextRun Break(float size = 40.0f, Color color = kWhite) {
    TextRun run = Chars({}, size, color);
    run.kind = TextRunKind::LineBreak;
    return run;
}
TextRun Gap(float width, float size = 40.0f) {
    TextRun run = Chars({}, size);
    run.kind = TextRunKind::Space;
    run.width = width;
    return run;
}
// The sprite's name travels in the run's text field, so only the kind tells it from ordinary
// characters.
TextRun Sprite(std::string name, float size = 40.0f) {
    TextRun run = Chars(std::move(name), size);
    run.kind = TextRunKind::Sprite;
    return run;
}

struct Case {
    const char* name;
    std::string input;
    std::vector<TextRun> expected;
};

// Turns runs into one line for the failure message. The kind is printed as its number, and bold,
// gradient and width appear only where they apply.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        out += "[" + std::to_string(static_cast<int>(r.kind)) + " '" + r.text + "' size " +
               std::to_string(r.size) + " rgba " + std::to_string(r.color.r) + "," +
               std::to_string(r.color.g) + "," + std::to_string(r.color.b) + "," + std::to_string(r.color.a) +
               (r.bold ? " bold" : "") + (r.gradient.empty() ? "" : " " + r.gradient) +
               (r.kind == TextRunKind::Space ? " w " + std::to_string(r.width) : "") + "] ";
    }
    return out;
}

TEST(UiRichText, TagsBecomeRuns) {
    const Color red = Color::FromBytes(255, 0, 0);
    const Color green = Color::FromBytes(0, 255, 0);
    const Color half = Color::FromBytes(255, 255, 255, 128);
    const Color pink = Color::FromBytes(0xF9, 0x5B, 0x5B);
    const Color teal = Color::FromBytes(0x12, 0x34, 0x56);
    // Sizes are worked out from the base of 40: 130% gives 52 and 0.5em gives 20. Percentages do
    // not multiply when nested, so 200% inside 50% is 80, not 40, and closing the inner tag
    // returns to 20. A tag that is unknown or has a bad value stays in the text, and joins its
    // neighbours in a single run.
    const std::vector<Case> cases = {
        {"plain", "Hello", {Chars("Hello")}},
        {"percent size closes", "<size=130%>Big</size>x", {Chars("Big", 52), Chars("x")}},
        {"pixel size", "<size=20px>s</size>", {Chars("s", 20)}},
        {"bare number is pixels", "<size=25>s", {Chars("s", 25)}},
        {"em size", "<size=0.5em>s", {Chars("s", 20)}},
        {"nested sizes are relative to the label",
         "<size=50%><size=200%>a</size>b</size>",
         {Chars("a", 80), Chars("b", 20)}},
        {"named colour", "<color=red>R</color>W", {Chars("R", 40, red), Chars("W")}},
        {"quoted colour name ignores case", "<color=\"Green\">G", {Chars("G", 40, green)}},
        {"six digits", "<color=#123456>c", {Chars("c", 40, teal)}},
        {"eight digits with alpha", "<color=#FFFFFF80>c</color>", {Chars("c", 40, half)}},
        {"short colour tag", "<#F95B5BFF>hit</color>", {Chars("hit", 40, pink)}},
        {"bold", "a<b>b</b>c", {Chars("a"), Chars("b", 40, kWhite, true), Chars("c")}},
        {"line breaks", "one<br>two\nthree", {Chars("one"), Break(), Chars("two"), Break(), Chars("three")}},
        {"space", "a<space=1.5px>b", {Chars("a"), Gap(1.5f), Chars("b")}},
        {"gradient",
         "<gradient=CheeseYellow> 5 </gradient>!",
         {Chars(" 5 ", 40, kWhite, false, "CheeseYellow"), Chars("!")}},
        {"sprite", "12 <sprite name=AdIcon>", {Chars("12 "), Sprite("AdIcon")}},
        {"quoted sprite name", "<sprite name=\"Acorn\">", {Sprite("Acorn")}},
        {"sprite takes the current size", "<size=50%><sprite name=Gem>", {Sprite("Gem", 20)}},
        {"unknown tag is text", "<wave>hi</wave>", {Chars("<wave>hi</wave>")}},
        {"malformed values are text", "<size=big>x<color=#12>y", {Chars("<size=big>x<color=#12>y")}},
        {"lone angle bracket", "a < b", {Chars("a < b")}},
        {"unterminated tag", "a <b", {Chars("a <b")}},
        {"unclosed tags end with the label", "<color=red><size=200%>loud", {Chars("loud", 80, red)}},
        {"stray closing tags are dropped", "</size></color></b>ok", {Chars("ok")}},
        {"noparse shows tags",
         "<noparse><b>x</b></noparse><b>y",
         {Chars("<b>x</b>"), Chars("y", 40, kWhite, true)}},
        {"empty", "", {}},
    };
    RichTextBase base;
    base.size = 40.0f;
    // The whole list of runs is compared at once, so an extra, missing or split run fails a case
    // just as a wrong style does.
    for (const Case& c : cases) {
        std::vector<TextRun> runs;
        ParseRichText(c.input, base, runs);
        EXPECT_EQ(runs, c.expected) << c.name << ": " << Describe(runs);
    }
}

TEST(UiRichText, LabelStyleIsTheBaseAndRichTextCanBeOff) {
    RichTextBase base;
    base.size = 30.0f;
    base.color = Color::FromBytes(10, 20, 30);
    base.bold = true;
    base.gradient = "Blue";
    std::vector<TextRun> runs;
    // The stray closing tag leaves x bold and makes no run of its own; the colour tags then split
    // the rest, which gives the three runs x, y and z.
    ParseRichText("x</b><color=red>y</color>z", base, runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[2].bold);  // a closing tag cannot undo the label's own style
    EXPECT_EQ(runs[2].color, base.color);
    EXPECT_EQ(runs[0].gradient, "Blue");

    base.richText = false;
    // The vector still holds the three runs from before, so a count of one also shows that the
    // parser replaces its contents and does not append.
    ParseRichText("<b>x</b>", base, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
}

TEST(UiRichText, HexColours) {
    // In the short form each digit is doubled, so F00 means FF0000.
    EXPECT_EQ(ParseHexColor("#F00"), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(ParseHexColor("#FFFFFF80"), Color::FromBytes(255, 255, 255, 128));
    // The refused values lack the leading hash, hold a character that is not a hex digit, or have
    // five digits, which fits no accepted length.
    EXPECT_FALSE(ParseHexColor("FF0000"));
    EXPECT_FALSE(ParseHexColor("#GG0000"));
    EXPECT_FALSE(ParseHexColor("#12345"));
}

}  // namespace
}  // namespace engine::ui
