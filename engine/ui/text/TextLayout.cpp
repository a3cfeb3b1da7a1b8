/*
 * Places a label's runs in its box in three passes. Runs are first flattened into items, one per
 * character, gap, sprite or break; the items are then cut into lines; the lines are measured,
 * stacked by baseline and written out as positioned glyphs and sprites. A line is only an index
 * range into the one item list, which doesn't change after the first pass. All baselines must be
 * known before anything is placed, because vertical alignment depends on the height of the lines
 * that are kept.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {
// Takes up rounding in the summed advances, so text that exactly fills the box isn't wrapped.
constexpr float kFitTolerance = 0.01f;
// The share of a sprite above the baseline: at size 40 it stands 34 above and hangs 6 below.
constexpr float kSpriteAscent = 0.85f;

enum class ItemKind { Glyph, Gap, Sprite, Break };

struct Item {
    ItemKind kind = ItemKind::Glyph;
    char32_t codepoint = 0;
    FontFace* face = nullptr;
    float size = 0.0f;
    float advance = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float gap = 0.0f;
    Color color;
    int gradient = -1;
    int sprite = -1;  // index into the run list
    bool whitespace = false;
    bool wide = false;
};

// Half open: `end` is one past the last item. A Break item lies in neither of the lines it
// separates.
struct Line {
    size_t begin = 0;
    size_t end = 0;
};

// Adds a preset to the layout the first time its name is met. `names` and `out.gradients` grow
// together, so a position in one is the index in the other. An empty or unknown name gives -1,
// which means the plain colour.
int GradientIndex(const std::string& name, TextLayout& out, std::vector<std::string>& names) {
    if (name.empty())
        return -1;
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end())
        return static_cast<int>(it - names.begin());
    const ColorGradientPreset* preset = ColorGradientPresets::Find(name);
    if (!preset)
        return -1;
    names.push_back(name);
    out.gradients.push_back(*preset);
    return static_cast<int>(out.gradients.size()) - 1;
}

void BuildItems(std::span<const TextRun> runs, const TextLayoutSettings& settings, const FontFamily& family,
                TextLayout& out, std::vector<Item>& items) {
    std::vector<std::string> gradientNames;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        Item base;
        base.size = run.size;
        base.color = run.color;
        base.gradient = GradientIndex(run.gradient, out, gradientNames);
        switch (run.kind) {
            case TextRunKind::LineBreak:
                base.kind = ItemKind::Break;
                items.push_back(base);
                break;
            case TextRunKind::Space:
                base.kind = ItemKind::Gap;
                base.advance = run.width;
                items.push_back(base);
                break;
            case TextRunKind::Sprite: {
                const float aspect = settings.spriteAspect ? settings.spriteAspect(run.text) : 1.0f;
                base.kind = ItemKind::Sprite;
                base.sprite = static_cast<int>(r);
                // An aspect of zero or less falls back to a square, so the sprite still takes up
                // room.
                base.advance = run.size * (aspect > 0.0f ? aspect : 1.0f);
                base.ascent = run.size * kSpriteAscent;
                base.descent = run.size * (1.0f - kSpriteAscent);
                items.push_back(base);
                break;
            }
            case TextRunKind::Text:
                // The loop has no step of its own: DecodeUtf8 moves `i` past the character it
                // reads.
                for (size_t i = 0; i < run.text.size();) {
                    Item glyph = base;
                    glyph.codepoint = DecodeUtf8(run.text, i);
                    glyph.face = &family.FaceFor(glyph.codepoint, run.bold);
                    glyph.advance = glyph.face->Advance(glyph.codepoint, run.size);
                    const LineMetrics line = glyph.face->Line(run.size);
                    glyph.ascent = line.ascent;
                    glyph.descent = line.descent;
                    glyph.gap = line.lineGap;
                    glyph.whitespace =
                        glyph.codepoint == ' ' || glyph.codepoint == '\t' || glyph.codepoint == 0x3000;
                    glyph.wide = IsWideCharacter(glyph.codepoint);
                    items.push_back(glyph);
                }
                break;
        }
    }
}

// Fills each line greedily and, on overflow, goes back to the last place where a break is allowed.
// It gives at least one line even for no items, and LayoutText relies on that when it reads the
// last kept line.
void BreakLines(const std::vector<Item>& items, const TextLayoutSettings& settings,
                std::vector<Line>& lines) {
    const size_t n = items.size();
    size_t lineStart = 0;
    size_t i = 0;
    float width = 0.0f;
    std::ptrdiff_t lastBreak = -1;  // a line may end after this item
    while (i < n) {
        const Item& item = items[i];
        if (item.kind == ItemKind::Break) {
            lines.push_back({lineStart, i});
            lineStart = ++i;
            width = 0.0f;
            lastBreak = -1;
            continue;
        }
        // A wide character also allows a break just before itself, so a line can end between a
        // Latin word and the wide character after it.
        if (item.wide && i > lineStart)
            lastBreak = std::max<std::ptrdiff_t>(lastBreak, static_cast<std::ptrdiff_t>(i) - 1);
        // With advances of 10 and a width of 45, "ab cde" overflows at 'd' (50). The last break is
        // the space at index 2, so the line is items 0 to 2 and the next starts at 'c'.
        const bool overflows = width + item.advance > settings.width + kFitTolerance;
        // Whitespace may hang over the edge without wrapping. `i > lineStart` makes every wrapped
        // line take at least one item; without it, an item wider than the box would loop forever.
        if (settings.wrap && !item.whitespace && overflows && i > lineStart) {
            const size_t end = lastBreak >= static_cast<std::ptrdiff_t>(lineStart) ? lastBreak + 1 : i;
            lines.push_back({lineStart, end});
            lineStart = end;
            // Whitespace is skipped only after a wrap; spaces that follow an explicit break stay
            // as indentation. Items already passed are then measured again from the new start.
            while (lineStart < n && items[lineStart].whitespace)
                ++lineStart;
            i = lineStart;
            width = 0.0f;
            lastBreak = -1;
            continue;
        }
        width += item.advance;
        if (item.whitespace || item.wide || item.kind == ItemKind::Gap)
            lastBreak = static_cast<std::ptrdiff_t>(i);
        ++i;
    }
    // Also runs after a final Break, which therefore leaves an empty last line.
    lines.push_back({lineStart, n});
}

struct LineBox {
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float gap = 0.0f;
};

// Trailing whitespace adds to the height but not the width, so centred and right-aligned lines go
// by their visible end. A trailing Gap isn't whitespace and does count. A line with no glyph or
// sprite takes the metrics in `empty`, so a blank line keeps its height.
LineBox MeasureLine(const std::vector<Item>& items, const Line& line, const LineMetrics& empty) {
    LineBox box;
    size_t visibleEnd = line.end;
    while (visibleEnd > line.begin && items[visibleEnd - 1].whitespace)
        --visibleEnd;
    bool any = false;
    for (size_t i = line.begin; i < line.end; ++i) {
        const Item& item = items[i];
        if (i < visibleEnd)
            box.width += item.advance;
        if (item.kind == ItemKind::Gap)
            continue;
        any = true;
        box.ascent = std::max(box.ascent, item.ascent);
        box.descent = std::max(box.descent, item.descent);
        box.gap = std::max(box.gap, item.gap);
    }
    if (!any) {
        box.ascent = empty.ascent;
        box.descent = empty.descent;
        box.gap = empty.lineGap;
    }
    return box;
}
}  // namespace

void LayoutText(std::span<const TextRun> runs, const TextLayoutSettings& settings, TextLayout& out) {
    out = TextLayout{};
    const FontFamily& family = settings.family ? *settings.family : FontLibrary::Family({});
    std::vector<Item> items;
    BuildItems(runs, settings, family, out, items);
    std::vector<Line> lines;
    BreakLines(items, settings, lines);

    const LineMetrics emptyLine = family.Face(false).Line(settings.baseSize);
    // A lineSpacing of 10 at base size 36 adds 3.6 units.
    const float spacing = settings.lineSpacing / 100.0f * settings.baseSize;
    std::vector<LineBox> boxes;
    std::vector<float> baselines;
    float baseline = 0.0f;
    for (size_t k = 0; k < lines.size(); ++k) {
        const LineBox box = MeasureLine(items, lines[k], emptyLine);
        if (k == 0) {
            baseline = box.ascent;
        } else {
            const LineBox& previous = boxes.back();
            // The clamp keeps a strongly negative spacing from lifting a line above the one before
            // it.
            baseline += std::max(0.0f, previous.descent + previous.gap + box.ascent + spacing);
        }
        boxes.push_back(box);
        baselines.push_back(baseline);
    }
    size_t kept = lines.size();
    if (settings.truncate) {
        // Baselines never decrease, so lines are dropped from the end. The first line stays even
        // when it is taller than the box.
        while (kept > 1 && baselines[kept - 1] + boxes[kept - 1].descent > settings.height + kFitTolerance)
            --kept;
    }
    out.contentHeight = baselines[kept - 1] + boxes[kept - 1].descent;
    // With a fraction of 0.5, a box 100 high and content 60 high start at 20. Content taller than
    // the box makes this negative, and the text then sticks out above it.
    const float top = (settings.height - out.contentHeight) * VerticalFractionFromTop(settings.alignment);
    for (size_t k = 0; k < kept; ++k) {
        const LineBox& box = boxes[k];
        out.lineWidths.push_back(box.width);
        out.contentWidth = std::max(out.contentWidth, box.width);
        float x = (settings.width - box.width) * HorizontalFraction(settings.alignment);
        const float lineBaseline = top + baselines[k];
        for (size_t i = lines[k].begin; i < lines[k].end; ++i) {
            const Item& item = items[i];
            if (item.kind == ItemKind::Glyph) {
                // Every glyph gets the top and bottom of its whole line, not its own, so a
                // gradient runs evenly down the line whatever the glyph sizes.
                out.glyphs.push_back({item.codepoint, item.face, item.size, x, lineBaseline, item.advance,
                                      lineBaseline - box.ascent, lineBaseline + box.descent, item.color,
                                      item.gradient});
            } else if (item.kind == ItemKind::Sprite) {
                const TextRun& run = runs[static_cast<size_t>(item.sprite)];
                out.sprites.push_back(
                    {run.text, RectF{x, lineBaseline - item.ascent, item.advance, item.size}, run.color});
            }
            // Gaps and whitespace move the pen too, including the trailing whitespace left out of
            // the width.
            x += item.advance;
        }
    }
}

}  // namespace engine::ui
