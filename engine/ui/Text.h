#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteReference.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/layout/LayoutInputs.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextRasterizer.h"
#include "engine/ui/text/TextRun.h"

namespace engine::ui {

// A label: rich text (see RichTextParser.h) in a font family of the FontLibrary, laid out in the
// RectTransform with alignment, wrapping, line spacing and optional auto-size. Measurement uses
// the font files themselves, so headless runs and tests see the sizes the game shows. The label
// is drawn as one texture rasterised at screen resolution, plus its inline sprites.
//
// Line spacing is in hundredths of the font size added between lines (15 is 0.15 em more,
// -20 is 0.2 em less). With auto-size the font size is the largest whole size between the
// minimum and maximum at which the text fits the rectangle.
class Text : public Graphic, public LayoutSource {
    HOPLIN_COMPONENT(Text)
public:
    enum class OverflowMode : int { Overflow = 0, Truncate = 1 };
    HOPLIN_NESTED_ENUM(OverflowMode, Overflow, Truncate)

    template <class V>
    void Fields(V& v) {
        LayoutInputs::NoteChanged();  // the visitor may write what the preferred size comes from
        Graphic::Fields(v);
        v("Text", text_);
        v("Font", font_);
        v("FontSize", fontSize_);
        v("Bold", bold_);
        v("Alignment", alignment_);
        v("WordWrapping", wordWrapping_);
        v("AutoSize", autoSize_);
        v("FontSizeMin", fontSizeMin_);
        v("FontSizeMax", fontSizeMax_);
        v("LineSpacing", lineSpacing_);
        v("RichText", richText_);
        v("ColorGradientPreset", colorGradientPreset_);
        v("Overflow", overflow_);
        v("OutlineColor", outlineColor_);
        v("OutlineWidth", outlineWidth_);
    }

    void OnDestroy() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { LayoutInputs::Set(text_, std::move(text)); }
    // The font family's name; empty uses the library's default.
    const std::string& Font() const { return font_; }
    void SetFont(std::string family) { LayoutInputs::Set(font_, std::move(family)); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { LayoutInputs::Set(fontSize_, size); }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { LayoutInputs::Set(bold_, bold); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { LayoutInputs::Set(alignment_, alignment); }
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool wrap) { LayoutInputs::Set(wordWrapping_, wrap); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { LayoutInputs::Set(autoSize_, autoSize); }
    float FontSizeMin() const { return fontSizeMin_; }
    float FontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeRange(float minimum, float maximum) {
        LayoutInputs::Set(fontSizeMin_, minimum);
        LayoutInputs::Set(fontSizeMax_, maximum);
    }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { LayoutInputs::Set(lineSpacing_, spacing); }
    bool RichText() const { return richText_; }
    void SetRichText(bool richText) { LayoutInputs::Set(richText_, richText); }
    // A whole-label colour gradient (a preset name); <gradient> tags override it.
    const std::string& ColorGradientPreset() const { return colorGradientPreset_; }
    void SetColorGradientPreset(std::string name) { colorGradientPreset_ = std::move(name); }
    OverflowMode Overflow() const { return overflow_; }
    void SetOverflow(OverflowMode mode) { LayoutInputs::Set(overflow_, mode); }
    // A border round the glyphs, in canvas units (0: none), so the label reads on any backdrop.
    Color OutlineColor() const { return outlineColor_; }
    float OutlineWidth() const { return outlineWidth_; }
    void SetOutline(Color colour, float width) {
        outlineColor_ = colour;
        outlineWidth_ = width;
    }

    // The font size in use: FontSize, or the auto-size result.
    float RenderedFontSize() const;
    const std::vector<TextRun>& Runs() const;
    const TextLayout& Layout() const;
    int LineCount() const { return Layout().LineCount(); }
    // The text's size without wrapping (width) and wrapped at the current width (height).
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

protected:
    void Populate(const UiDrawContext& context, const Affine2& localToScreen, Color color) override;

private:
    // Everything the layout depends on, so caches notice changes made by setters, by content
    // loading and by field access alike.
    struct LayoutKey {
        std::string text;
        std::string font;
        std::string gradient;
        float fontSize = 0.0f;
        float fontSizeMin = 0.0f;
        float fontSizeMax = 0.0f;
        float lineSpacing = 0.0f;
        bool bold = false;
        bool wrap = false;
        bool autoSize = false;
        bool richText = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        OverflowMode overflow = OverflowMode::Overflow;
        Color color;
        Vector2 box;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey KeyFor(Vector2 box) const;
    // Compares without building a key, so an unchanged label costs no allocation per frame.
    bool Matches(const LayoutKey& key, Vector2 box) const;
    Vector2 Box() const;
    void Parse(float baseSize, std::vector<TextRun>& out) const;
    void LayoutAt(float baseSize, Vector2 box, bool wrap, TextLayout& out) const;
    // The auto-size font size for `box`, with the text laid out at it in `out`.
    float FitAndLayOut(Vector2 box, TextLayout& out) const;
    float FitFontSize(Vector2 box, TextLayout& out) const;
    void DrawSprites(const UiDrawContext& context, const RectF& box, float alpha);

    std::string text_;
    std::string font_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wordWrapping_ = true;
    bool autoSize_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    float lineSpacing_ = 0.0f;
    bool richText_ = true;
    std::string colorGradientPreset_;
    OverflowMode overflow_ = OverflowMode::Overflow;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.0f;

    mutable LayoutKey layoutKey_;
    mutable bool hasLayout_ = false;
    mutable float renderedSize_ = 0.0f;
    mutable std::vector<TextRun> runs_;
    mutable TextLayout layout_;
    mutable LayoutKey preferredKey_;
    mutable bool hasPreferred_ = false;
    mutable float preferredWidth_ = 0.0f;
    LayoutKey rasterKey_;
    float rasterScale_ = 0.0f;
    Color rasterOutlineColor_;
    float rasterOutlineWidth_ = 0.0f;
    TextBitmap bitmap_;
    TextureId texture_;
    std::vector<SpriteReference> inlineSprites_;  // one per sprite of layout_
};

}  // namespace engine::ui
