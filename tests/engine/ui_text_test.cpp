// Text measurement and fonts: the language families, wrapping, alignment, auto-size, line
// spacing and the size tag the game's SetText wraps texts in.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FitSizeCache.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/TextLayout.h"
#include "support/WorldFixture.h"

namespace engine::ui {
namespace {

// Measures text through Text labels and, for the finer checks, through FontLibrary and FontFace
// directly. Label makes every label under one shared Canvas, with the box given as the size of its
// RectTransform. Tests then change a setting and read the width, line count or layout straight
// back, with no frame stepped in between. The font configuration and the cache of fitted sizes are
// shared by all labels, so tests that replace the configuration reset it at the end, and the test
// of shared fits clears the cache itself.
class UiTextTest : public test::WorldFixture {
protected:
    Text& Label(std::string text, Vector2 box, float size = 40.0f) {
        if (!canvas_)
            canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
        RectTransform* rect =
            GameObject::Create("Label", &canvas_->transform())->AddComponent<RectTransform>();
        rect->SetSizeDelta(box);
        Text* label = rect->gameObject().AddComponent<Text>();
        label->SetText(std::move(text));
        label->SetFontSize(size);
        return *label;
    }
    Canvas* canvas_ = nullptr;
};

TEST_F(UiTextTest, EachLanguageHasItsFamilyAndCjkFontsDrawCjk) {
    struct Case {
        const char* language;
        const char* family;
    };
    // The last entry is a language that has no family of its own and must get the default one.
    for (const Case c :
         {Case{"en", "DejaVuSans"}, Case{"fr", "DejaVuSans"}, Case{"de", "DejaVuSans"},
          Case{"es", "DejaVuSans"}, Case{"ja", "NotoSansCJK-JP"}, Case{"ko", "NotoSansCJK-KR"},
          Case{"zh-CN", "NotoSansCJK-SC"}, Case{"zh-TW", "NotoSansCJK-TC"}, Case{"xx", "DejaVuSans"}}) {
        EXPECT_EQ(FontLibrary::FamilyForLanguage(c.language), c.family) << c.language;
    }
    const FontFamily& japanese = FontLibrary::Family(FontLibrary::FamilyForLanguage("ja"));
    ASSERT_TRUE(japanese.Face(false).IsLoaded()) << "fonts-noto-cjk is expected on the machine";
    EXPECT_TRUE(japanese.Face(false).HasGlyph(U'猫'));
    // The glyph may come from the Japanese face itself or from a fallback, so either is accepted.
    EXPECT_TRUE(japanese.Face(false).HasGlyph(U'한') || japanese.FaceFor(U'한', false).HasGlyph(U'한'));
    // The Latin family borrows CJK glyphs from its fallback.
    const FontFamily& latin = FontLibrary::Family("DejaVuSans");
    // Face gives the family's own font, while FaceFor picks a face for the given character and may
    // leave the family to find one.
    EXPECT_FALSE(latin.Face(false).HasGlyph(U'猫'));
    EXPECT_TRUE(latin.FaceFor(U'猫', false).HasGlyph(U'猫'));
    // Compares addresses, so an unknown name has to return the very same family object and not an
    // equal copy.
    EXPECT_EQ(&FontLibrary::Family("NoSuchFont"), &latin);  // unknown names fall back, logged once
}

TEST_F(UiTextTest, MeasuresWrapsAndAligns) {
    Text& label = Label("Hello world again", {1000, 200});
    // With wrapping off, the width and height read here are those of a single line and serve as
    // the measure for the wrapped checks below.
    label.SetWordWrapping(false);
    const float oneLine = label.PreferredWidth();
    EXPECT_GT(oneLine, 200.0f);
    EXPECT_EQ(label.LineCount(), 1);
    const float lineHeight = label.PreferredHeight();
    EXPECT_GT(lineHeight, 40.0f);
    EXPECT_LT(lineHeight, 60.0f);

    // Narrower than the text: wraps at spaces, never inside a word that fits.
    label.gameObject().GetComponent<RectTransform>()->SetSizeDelta({oneLine * 0.75f, 200});
    label.SetWordWrapping(true);
    ASSERT_EQ(label.LineCount(), 2);
    for (const PlacedGlyph& g : label.Layout().glyphs)
        EXPECT_LE(g.x + g.advance, oneLine * 0.75f + 0.01f);
    EXPECT_NEAR(label.PreferredHeight(), 2 * lineHeight, 6.0f);
    EXPECT_EQ(label.PreferredWidth(), oneLine);  // the preferred width is the unwrapped one

    // Centred lines sit in the middle of the box.
    label.SetAlignment(TextAnchor::MiddleCenter);
    const TextLayout& centred = label.Layout();
    const float width = oneLine * 0.75f;
    // Half of the space left over goes before the line. The same holds for the height, where the
    // whole block of lines is centred and not each line.
    EXPECT_NEAR(centred.glyphs.front().x, (width - centred.lineWidths[0]) / 2, 0.01f);
    EXPECT_NEAR(centred.glyphs.front().lineTop, (200 - centred.contentHeight) / 2, 0.01f);
}

// World-space labels are a unit or two tall; their digits must stand as close as at a
// readable size, scaled down, not a whole pixel apart each.
TEST_F(UiTextTest, TinySizesKeepTheProportionsOfLargeOnes) {
    // This width is the yardstick: at size 1.3, a hundredth of 130, the text should be a hundredth
    // as wide, give or take a tenth. Rounding each advance to whole pixels would miss that by far.
    const float large = Label("20", {1000, 200}, 130.0f).PreferredWidth();
    for (const float tiny : {1.3f, 2.2f, 6.0f}) {
        const float width = Label("20", {1000, 200}, tiny).PreferredWidth();
        EXPECT_NEAR(width, large * tiny / 130.0f, large * tiny / 130.0f * 0.1f) << tiny;
    }
}

TEST_F(UiTextTest, CjkTextBreaksBetweenCharacters) {
    // The text has no spaces to break at. Its thirteen full-width characters at size 40 need about
    // 520 units, so a box of 200 forces breaks between characters.
    Text& label = Label("これは日本語の長い文章です", {200, 400});
    label.SetFont(FontLibrary::FamilyForLanguage("ja"));
    EXPECT_GE(label.LineCount(), 2);
    for (const PlacedGlyph& g : label.Layout().glyphs)
        EXPECT_LE(g.x + g.advance, 200.01f);
}

TEST_F(UiTextTest, SizeTagsAndLineSpacingAsTheGameSetsThem) {
    // What the game's SetText builds for a CJK language: 130 % and line spacing 15.
    Text& plain = Label("<size=100%>A<br>B</size>", {600, 600});
    Text& cjk = Label("<size=130%>A<br>B</size>", {600, 600});
    cjk.SetLineSpacing(15);
    // The three runs are A, the line break and B. The break places no glyph, so glyphs 0 and 1 in
    // the layouts below are A and B, and the distance between their baselines is the line advance.
    ASSERT_EQ(cjk.Runs().size(), 3u);
    EXPECT_FLOAT_EQ(cjk.Runs()[0].size, 52.0f);
    const float plainAdvance = plain.Layout().glyphs[1].baseline - plain.Layout().glyphs[0].baseline;
    const float cjkAdvance = cjk.Layout().glyphs[1].baseline - cjk.Layout().glyphs[0].baseline;
    // 1.3 times the line plus 0.15 of the 40 unit label size.
    EXPECT_NEAR(cjkAdvance, plainAdvance * 1.3f + 6.0f, 1.5f);
    // Line spacing is in hundredths of the label size, so -20 at size 40 takes 8 units off each
    // line advance.
    plain.SetLineSpacing(-20);
    EXPECT_NEAR(plain.Layout().glyphs[1].baseline - plain.Layout().glyphs[0].baseline, plainAdvance - 8.0f,
                0.01f);
}

TEST_F(UiTextTest, AutoSizeFindsTheLargestFittingSize) {
    Text& label = Label("Fits in one line", {300, 60});
    label.SetWordWrapping(false);
    label.SetAutoSize(true);
    label.SetFontSizeRange(10, 80);
    const float fitted = label.RenderedFontSize();
    EXPECT_GT(fitted, 10.0f);
    EXPECT_LT(fitted, 80.0f);
    EXPECT_LE(label.Layout().contentWidth, 300.01f);
    // One unit more must overflow the box, which shows that the fitted size was the largest and
    // not just one that fits. Auto-size has to be off for the larger size to be used as given.
    label.SetFontSize(fitted + 1);
    label.SetAutoSize(false);
    EXPECT_GT(label.Layout().contentWidth, 300.0f);
    // Never below the minimum, even when nothing fits.
    label.SetAutoSize(true);
    // Two hundred wide letters overflow 300 units even at size 10, so the fit has to stop at the
    // lower end of the range.
    label.SetText(std::string(200, 'W'));
    EXPECT_EQ(label.RenderedFontSize(), 10.0f);
}

// Auto-sized labels alike share one fit; whatever was fitted before, each label gets the size and
// layout a fit of its own would give.
TEST_F(UiTextTest, SharedFitsGiveWhatAFitOfTheirOwnGives) {
    struct Variant {
        const char* name;
        std::function<void(Text&)> change;
    };
    // Each variant changes one thing from the same starting label. A shared fit that ignored
    // something that matters would hand one variant the size of another.
    const Variant variants[] = {
        {"as made", [](Text&) {}},
        {"a narrower box",
         [](Text& t) {
             t.rectTransform()->SetSizeDelta({150, 60});
         }},
        {"a taller box",
         [](Text& t) {
             t.rectTransform()->SetSizeDelta({300, 200});
         }},
        {"bold", [](Text& t) { t.SetBold(true); }},
        {"wrapping", [](Text& t) { t.SetWordWrapping(true); }},
        {"line spacing", [](Text& t) { t.SetLineSpacing(60); }},
        {"a lower maximum", [](Text& t) { t.SetFontSizeRange(10, 20); }},
        {"other text", [](Text& t) { t.SetText("Fits"); }},
        {"a size tag", [](Text& t) { t.SetText("<size=150%>Fits in one line</size>"); }},
        {"recoloured",
         [](Text& t) {
             t.SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
         }},
    };
    // Builds a new label on each call, so a size can only be carried over through the shared cache
    // and not through the label.
    const auto fitted = [this](const Variant& variant) {
        Text& label = Label("Fits in one line", {300, 60});
        label.SetWordWrapping(false);
        label.SetAutoSize(true);
        label.SetFontSizeRange(10, 80);
        variant.change(label);
        return std::pair{label.RenderedFontSize(), label.Layout().contentWidth};
    };
    std::vector<std::pair<float, float>> ownFits;
    for (const Variant& variant : variants) {
        // Emptied before each variant, so every reference value comes from a fit made with nothing
        // to reuse.
        FitSizeCache::Clear();
        ownFits.push_back(fitted(variant));
    }
    FitSizeCache::Clear();
    // In the first round the cache fills up while the variants follow each other; in the second,
    // all of them have been fitted before. Both must match the reference values exactly.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(variants); ++i) {
            SCOPED_TRACE(variants[i].name);
            EXPECT_EQ(fitted(variants[i]), ownFits[i]);
        }
    }
    // Guards the test itself: if the narrower box gave the same size as the original, a mixed-up
    // cache could go unnoticed.
    EXPECT_NE(ownFits[0].first, ownFits[1].first) << "the cases should fit differently";
}

TEST_F(UiTextTest, AFontChangeRefitsLabels) {
    const auto fitted = [this] {
        Text& label = Label("WWWW", {100, 200});
        label.SetWordWrapping(false);
        label.SetAutoSize(true);
        label.SetFontSizeRange(10, 80);
        return label.RenderedFontSize();
    };
    const float withFontFiles = fitted();
    // The named font file does not exist, so glyphs get fixed widths that depend on no installed
    // font. The text and box stay the same, so a fit kept from before the change would show up as
    // the old size.
    FontLibrary::Configure(
        Json::parse(R"({"families": {"Missing": {"regular": {"file": "NoSuchFont.ttf", "paths": []}}}})"));
    // Fixed proportions: four characters of 0.55 em in 100 units.
    EXPECT_EQ(fitted(), 45.0f);
    EXPECT_NE(withFontFiles, 45.0f);
    FontLibrary::Reset();
    // Going back to the real fonts must also drop the 45 fitted in between.
    EXPECT_EQ(fitted(), withFontFiles);
}

// One face serves every size by resizing; whatever sizes came before, each measures and draws as a
// face opened at that size alone.
TEST_F(UiTextTest, AResizedFaceMeasuresAndDrawsAsAFreshOne) {
    // An empty name gives the default family. Its path and face index are used to open separate
    // faces, so the one held by the library is left out of the comparison.
    const FontFace& configured = FontLibrary::Family("").Face(false);
    ASSERT_FALSE(configured.Path().empty()) << "the default family needs its font file";
    FontFace shared(configured.Path(), configured.FaceIndex(), false);
    // Sizes 40 and 17 come back after others, and the order goes both up and down, so anything
    // left over from an earlier size would show against the fresh face.
    for (const int size : {40, 17, 40, 90, 3, 17}) {
        SCOPED_TRACE(size);
        FontFace fresh(configured.Path(), configured.FaceIndex(), false);
        const auto s = static_cast<float>(size);
        EXPECT_EQ(shared.Advance(U'W', s), fresh.Advance(U'W', s));
        EXPECT_EQ(shared.Line(s).ascent, fresh.Line(s).ascent);
        EXPECT_EQ(shared.Line(s).descent, fresh.Line(s).descent);
        EXPECT_EQ(shared.Line(s).lineGap, fresh.Line(s).lineGap);
        const GlyphBitmap* drawn = shared.Glyph(U'g', size);
        const GlyphBitmap* expected = fresh.Glyph(U'g', size);
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(drawn->width, expected->width);
        EXPECT_EQ(drawn->height, expected->height);
        EXPECT_EQ(drawn->ascent, expected->ascent);
        // Compares the coverage of every pixel, so the drawn shape has to match and not only its
        // measurements.
        EXPECT_EQ(drawn->alpha, expected->alpha);
    }
}

TEST_F(UiTextTest, LayoutIsDeterministicWithoutFontFiles) {
    FontLibrary::Configure(
        Json::parse(R"({"families": {"Missing": {"regular": {"file": "NoSuchFont.ttf", "paths": []}}}})"));
    Text& label = Label("abc", {500, 100});
    label.SetFont("Missing");
    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // Without a font file each character advances 0.55 of the size, so the second glyph starts at
    // 22, and a line is exactly as tall as the size.
    EXPECT_FLOAT_EQ(layout.glyphs[1].x, 40.0f * 0.55f);
    EXPECT_FLOAT_EQ(layout.contentHeight, 40.0f);
    // The configuration outlives the test, so without this later tests would measure with the
    // missing font.
    FontLibrary::Reset();
}

}  // namespace
}  // namespace engine::ui
