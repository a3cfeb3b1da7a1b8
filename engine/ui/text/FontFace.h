#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

using TTF_Font = struct _TTF_Font;

namespace engine::ui {

// A glyph's coverage, 8 bits a pixel; its top-left sits at (pen x, baseline - ascent).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int ascent = 0;  // pixels from the bitmap's top row to the baseline
    std::vector<std::uint8_t> alpha;
};

struct LineMetrics {
    float ascent = 0.0f;   // above the baseline
    float descent = 0.0f;  // below the baseline, positive
    float lineGap = 0.0f;  // extra leading the font asks for between lines
};

// One face of a font file (a .ttf, or one face of a .ttc collection) at any size. Measurement
// and raster go through SDL2_ttf, which needs no window, so headless runs measure exactly as
// the game does. When the file is missing every call answers from fixed proportions instead
// (narrow Latin, square wide characters), so layout stays deterministic without fonts.
// Sizes are in pixels; fractional sizes are measured at the nearest whole size and scaled.
class FontFace {
public:
    FontFace(std::string path, int faceIndex, bool syntheticBold);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return path_; }
    int FaceIndex() const { return faceIndex_; }
    // False when the file could not be opened: metrics then come from the fixed proportions.
    bool IsLoaded();
    bool HasGlyph(char32_t cp);
    float Advance(char32_t cp, float size);
    LineMetrics Line(float size);
    // Null for characters without ink (spaces) or when the file is missing.
    const GlyphBitmap* Glyph(char32_t cp, int pixelSize);

private:
    TTF_Font* FontAt(int pixelSize);
    static int WholeSize(float size);
    static int MeasuredSize(float size);

    std::string path_;
    int faceIndex_;
    bool syntheticBold_;
    bool failed_ = false;
    // One font for every size, resized when another size is asked for: opening the file again
    // for each size read and parsed all its tables again.
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    // The font's own line metrics in whole pixels at a measured size: every layout asks, and
    // asking the font at another size than the last resizes it, which empties its glyph cache.
    struct WholeLine {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
    };
    std::unordered_map<int, WholeLine> lines_;
    std::unordered_map<std::uint64_t, float> advances_;  // (size << 32 | cp) -> advance at that size
    std::unordered_map<std::uint64_t, GlyphBitmap> glyphs_;
    std::unordered_map<char32_t, bool> provided_;
};

}  // namespace engine::ui
