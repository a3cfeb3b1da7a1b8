#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RectF.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/ColorGradientPreset.h"
#include "engine/ui/text/TextRun.h"

namespace engine::ui {

class FontFace;
class FontFamily;

struct TextLayoutSettings {
    const FontFamily* family = nullptr;  // null: the library's default family
    float width = 0.0f;                  // the label's box, canvas units
    float height = 0.0f;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0.0f;  // extra space between lines in hundredths of the base size
    float baseSize = 36.0f;
    bool truncate = false;  // drop lines that end below the box
    // Width over height of an inline sprite; 1 when unset.
    std::function<float(std::string_view)> spriteAspect;
};

// Positions are in a y-down frame whose origin is the box's top-left corner.
struct PlacedGlyph {
    char32_t codepoint = 0;
    FontFace* face = nullptr;
    float size = 0.0f;
    float x = 0.0f;
    float baseline = 0.0f;
    float advance = 0.0f;
    float lineTop = 0.0f;  // the line's box, for gradients
    float lineBottom = 0.0f;
    Color color;
    int gradient = -1;  // index into TextLayout::gradients
};

struct PlacedSprite {
    std::string name;
    RectF box;  // y-down
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    std::vector<ColorGradientPreset> gradients;
    std::vector<float> lineWidths;
    float contentWidth = 0.0f;   // widest line
    float contentHeight = 0.0f;  // first line's top to last line's bottom
    int LineCount() const { return static_cast<int>(lineWidths.size()); }
};

// Breaks the runs into lines (at spaces, and between wide characters; a word longer than the
// box breaks between characters), stacks the lines and aligns them in the box.
void LayoutText(std::span<const TextRun> runs, const TextLayoutSettings& settings, TextLayout& out);

}  // namespace engine::ui
