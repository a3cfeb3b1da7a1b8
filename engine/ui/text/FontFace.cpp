/*
 * Measures and rasterises glyphs through one SDL_ttf font per face, opened on first need and
 * resized on demand. Measurements and bitmaps are looked up in per-face caches first, and a miss
 * goes to FontAt, which opens or resizes the font or reports failure. A failure is permanent for
 * the face: failed_ stays set, and whatever is not cached yet is answered from fixed proportions.
 * The bytes of a font file are shared by all faces with the same path.
 */
#include "engine/ui/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/ui/text/Utf8.h"
#include "engine/util/Log.h"

namespace engine::ui {
namespace {
// Text above this size is measured at 512 and scaled up, while Glyph clamps to it and returns the
// smaller bitmap.
constexpr int kLargestSize = 512;
// Metrics of smaller sizes (world-space labels are a unit or two tall) are read at this size and
// scaled down: whole-pixel advances at size 1 or 2 would be half a glyph too wide.
constexpr int kSmallestMeasuredSize = 16;
constexpr size_t kGlyphCacheLimit = 4096;

bool EnsureTtf() {
    // TTF_Init counts its calls, so it is skipped when the library is already running.
    if (TTF_WasInit() > 0)
        return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Four bytes a pixel with the alpha in a byte of its own and no colour key: the alpha is read
// as it is, which is what converting the surface to RGBA32 first would copy.
bool HasWholeByteAlpha(SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    // An alpha mask of 0xFF000000 with shift 24 passes: the mask covers one full byte and the
    // shift is a multiple of 8.
    return format.BytesPerPixel == 4 && format.Amask == (0xFFu << format.Ashift) && format.Ashift % 8 == 0 &&
           SDL_HasColorKey(&surface) == SDL_FALSE;
}

// The shift gives the place within the pixel value, and byte order turns it into a place in
// memory: shift 24 is byte 3 on a little-endian machine and byte 3 - 3 = 0 on a big-endian one.
int AlphaByteOffset(const SDL_PixelFormat& format) {
    const int byteOfShift = format.Ashift / 8;
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? byteOfShift : 3 - byteOfShift;
}

void CopyAlpha(SDL_Surface& surface, int alphaByte, GlyphBitmap& bitmap) {
    bitmap.width = surface.w;
    bitmap.height = surface.h;
    bitmap.alpha.resize(static_cast<size_t>(surface.w) * surface.h);
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        // Source rows are pitch bytes apart, which can be more than four times the width; the
        // copied rows are packed without padding.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            bitmap.alpha[static_cast<size_t>(y) * surface.w + x] = row[x * 4 + alphaByte];
    }
    SDL_UnlockSurface(&surface);
}

// The size fills the upper 32 bits and the character the lower, so pairs never collide: size 16
// with 'A' gives 0x1000000041.
std::uint64_t Key(int size, char32_t cp) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 32) | cp;
}

struct MappedFontFile {
    const void* data = nullptr;
    std::size_t size = 0;
};

// Each font file is mapped into memory once for the whole run, so every size of every face of it
// reads its tables and glyphs from memory: opened by path, each size read the file a few bytes at
// a time, a system call each. Null when the file cannot be mapped; it is then opened by path.
const MappedFontFile* MapFontFile(const std::string& path) {
    // Never unmapped: open fonts read from it until the process ends.
    static std::map<std::string, MappedFontFile, std::less<>> mapped;
    // A file that could not be mapped has an entry too, with null data, so it is not tried again.
    if (auto it = mapped.find(path); it != mapped.end())
        return it->second.data ? &it->second : nullptr;
    MappedFontFile file;
#if defined(__unix__) || defined(__APPLE__)
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        struct stat status {};
        // An empty file cannot be mapped, and SDL_RWFromConstMem takes its length as an int.
        if (fstat(descriptor, &status) == 0 && status.st_size > 0 && status.st_size <= INT_MAX) {
            const auto size = static_cast<std::size_t>(status.st_size);
            void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (data != MAP_FAILED)
                file = {data, size};
        }
        // The mapping outlives the descriptor, so closing it here is fine.
        close(descriptor);
    }
#endif
    // Entries of a std::map do not move, so the returned pointer stays valid as other files are
    // added.
    const MappedFontFile& stored = mapped.emplace(path, file).first->second;
    return stored.data ? &stored : nullptr;
}

TTF_Font* OpenFont(const std::string& path, int pixelSize, int faceIndex) {
    if (const MappedFontFile* file = MapFontFile(path)) {
        // The argument 1 below makes SDL_ttf close the stream, also when opening fails; the mapped
        // bytes themselves are not freed by that.
        if (SDL_RWops* stream = SDL_RWFromConstMem(file->data, static_cast<int>(file->size)))
            return TTF_OpenFontIndexRW(stream, 1, pixelSize, faceIndex);
    }
    return TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
}

// Proportions used without a font file.
float FallbackAdvance(char32_t cp, float size) {
    // At size 16 a space advances 4.8, a wide character 16 and others 8.8.
    if (cp == ' ')
        return size * 0.3f;
    return IsWideCharacter(cp) ? size : size * 0.55f;
}
}  // namespace

FontFace::FontFace(std::string path, int faceIndex, bool syntheticBold)
    : path_(std::move(path)), faceIndex_(faceIndex), syntheticBold_(syntheticBold) {
    // Without a path the face counts as failed from the start, so FontAt never tries to open
    // anything.
    failed_ = path_.empty();
}

FontFace::~FontFace() {
    // A face can live until static destruction, after SDL_ttf has shut down; its fonts must not be
    // closed then.
    if (TTF_WasInit() <= 0 || !font_)
        return;
    TTF_CloseFont(font_);
}

int FontFace::WholeSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, kLargestSize);
}

int FontFace::MeasuredSize(float size) {
    return std::max(WholeSize(size), kSmallestMeasuredSize);
}

// The returned font is shared by all sizes: it keeps the requested size only until the next call
// with another one, so use it before calling any method that may resize it.
TTF_Font* FontFace::FontAt(int pixelSize) {
    if (failed_)
        return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    if (font_ && pixelSize == fontSize_)
        return font_;
    if (!font_ && !EnsureTtf()) {
        failed_ = true;
        return nullptr;
    }
    if (font_) {
        if (TTF_SetFontSize(font_, pixelSize) != 0) {
            Log::Warning("Font " + path_ + " could not be sized (" + TTF_GetError() +
                         "); using fixed metrics");
            // font_ is kept although the face now counts as failed, so the destructor still closes
            // it.
            failed_ = true;
            return nullptr;
        }
        fontSize_ = pixelSize;
        return font_;
    }
    TTF_Font* font = OpenFont(path_, pixelSize, faceIndex_);
    if (!font) {
        Log::Warning("Font " + path_ + " could not be opened (" + TTF_GetError() + "); using fixed metrics");
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (syntheticBold_)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    font_ = font;
    fontSize_ = pixelSize;
    return font;
}

bool FontFace::IsLoaded() {
    return FontAt(32) != nullptr;
}

bool FontFace::HasGlyph(char32_t cp) {
    auto it = provided_.find(cp);
    if (it != provided_.end())
        return it->second;
    // Whether a character exists does not depend on the size, so one size serves and the answer is
    // cached by character alone. A failed font answers false.
    TTF_Font* font = FontAt(32);
    const bool has = font && TTF_GlyphIsProvided32(font, cp) != 0;
    provided_.emplace(cp, has);
    return has;
}

float FontFace::Advance(char32_t cp, float size) {
    const int whole = MeasuredSize(size);
    // Size 1.5 is measured at 16, giving a scale of 0.09375, so an advance of 9 pixels becomes
    // about 0.84. Size 20.4 is measured at 20 and scaled by 1.02.
    const float scale = size / static_cast<float>(whole);
    const std::uint64_t key = Key(whole, cp);
    auto it = advances_.find(key);
    if (it != advances_.end())
        return it->second * scale;
    // Computed at the whole size so that the scaling below suits it too; it stands when there is
    // no font or the font gives no metrics.
    float advance = FallbackAdvance(cp, static_cast<float>(whole));
    if (TTF_Font* font = FontAt(whole)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, glyphAdvance = 0;
        if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &glyphAdvance) == 0)
            advance = static_cast<float>(glyphAdvance);
    }
    advances_.emplace(key, advance);
    return advance * scale;
}

LineMetrics FontFace::Line(float size) {
    const int whole = MeasuredSize(size);
    const float scale = size / static_cast<float>(whole);
    auto it = lines_.find(whole);
    if (it == lines_.end()) {
        TTF_Font* font = FontAt(whole);
        if (!font)
            return {size * 0.8f, size * 0.2f, 0.0f};
        it = lines_
                 .emplace(whole,
                          WholeLine{TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)})
                 .first;
    }
    const float ascent = static_cast<float>(it->second.ascent);
    // SDL_ttf gives the descent as a negative number below the baseline. Ascent 15, descent -4 and
    // line skip 22 leave a gap of 22 - 15 - 4 = 3; a skip smaller than the sum leaves none.
    const float descent = static_cast<float>(-it->second.descent);
    const float gap = std::max(0.0f, static_cast<float>(it->second.lineSkip) - ascent - descent);
    return {ascent * scale, descent * scale, gap * scale};
}

const GlyphBitmap* FontFace::Glyph(char32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    const std::uint64_t key = Key(pixelSize, cp);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second.alpha.empty() ? nullptr : &it->second;
    // Emptying the cache invalidates bitmaps returned earlier, so a caller must not hold one
    // across a later call. Plain insertions leave them in place.
    if (glyphs_.size() > kGlyphCacheLimit)
        glyphs_.clear();
    GlyphBitmap bitmap;
    if (TTF_Font* font = FontAt(pixelSize)) {
        if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
            if (HasWholeByteAlpha(*rendered)) {
                CopyAlpha(*rendered, AlphaByteOffset(*rendered->format), bitmap);
                bitmap.ascent = TTF_FontAscent(font);
            } else if (SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)) {
                // RGBA32 names the order of bytes in memory, so alpha is byte 3 on every platform.
                CopyAlpha(*surface, 3, bitmap);
                bitmap.ascent = TTF_FontAscent(font);
                SDL_FreeSurface(surface);
            }
            SDL_FreeSurface(rendered);
        }
    }
    const bool hasInk =
        std::any_of(bitmap.alpha.begin(), bitmap.alpha.end(), [](std::uint8_t a) { return a > 0; });
    // An empty alpha marks a glyph known to have no ink; it is stored as well, so spaces are not
    // rendered again.
    if (!hasInk)
        bitmap.alpha.clear();
    auto& stored = glyphs_.emplace(key, std::move(bitmap)).first->second;
    return stored.alpha.empty() ? nullptr : &stored;
}

}  // namespace engine::ui
