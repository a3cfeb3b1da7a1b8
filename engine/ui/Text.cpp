/*
 * Turns a label's string into a texture and draws it in cached stages: rich text is parsed into
 * runs, laid out in the box, rasterized at screen scale and uploaded. Layout() redoes the first
 * stages when a field in its key or the box differs, and Populate rasterizes again when that key,
 * the scale or the outline differs. Alpha stays out of the keys and is applied at draw time, so a
 * fade reuses both layout and bitmap.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/animation/AnimationTargets.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawing.h"
#include "engine/ui/text/FitSizeCache.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextOutline.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(Text);

namespace {

// A label's clips (a hint fading in and out) animate its colour as a sprite's would.
const bool kTextColourAnimates = [] {
    // Runs during static initialisation, before any Text need exist. The casts require that the
    // component handed in really is a Text.
    AnimationTargets::RegisterColor(
        Text::kTypeName, [](const Component& c) { return static_cast<const Text&>(c).GetColor(); },
        [](Component& c, Color colour) { static_cast<Text&>(c).SetColor(colour); });
    return true;
}();

// Wide enough that nothing wraps when measuring the unwrapped width.
constexpr float kUnbounded = 1.0e7f;

bool ContainsIgnoringCase(std::string_view text, std::string_view lowerNeedle) {
    const auto it =
        std::search(text.begin(), text.end(), lowerNeedle.begin(), lowerNeedle.end(), [](char a, char b) {
            // Only the text is lowered, so the needle must be lower case already. The casts matter
            // because tolower is undefined for negative char values.
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    return it != text.end();
}

float SpriteAspect(std::string_view name) {
    const SpriteDefinition* sprite = SpriteLibrary::Find(name);
    if (!sprite)
        return 1.0f;
    const Vector2 size = SpriteDrawSize(*sprite, SpriteDrawParams{});
    // Width over height, so 64 by 32 gives 2; an unknown sprite or one without height counts as
    // square.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}
}  // namespace

void Text::OnDestroy() {
    if (texture_)
        TextureStore::Release(texture_);
    texture_ = {};
}

Vector2 Text::Box() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->Size() : Vector2{};
}

// Lists the same fields as Matches, by position. A new field that affects layout belongs in both,
// or a change to it would leave the old layout in use.
Text::LayoutKey Text::KeyFor(Vector2 box) const {
    return LayoutKey{text_,
                     font_,
                     colorGradientPreset_,
                     fontSize_,
                     fontSizeMin_,
                     fontSizeMax_,
                     lineSpacing_,
                     bold_,
                     wordWrapping_,
                     autoSize_,
                     richText_,
                     alignment_,
                     overflow_,
                     {GetColor().r, GetColor().g, GetColor().b, 1.0f},
                     box};
}

// Compares field by field instead of building a key, which spares copying the strings on each
// check.
bool Text::Matches(const LayoutKey& key, Vector2 box) const {
    const Color c = GetColor();
    return key.text == text_ && key.font == font_ && key.gradient == colorGradientPreset_ &&
           key.fontSize == fontSize_ && key.fontSizeMin == fontSizeMin_ && key.fontSizeMax == fontSizeMax_ &&
           key.lineSpacing == lineSpacing_ && key.bold == bold_ && key.wrap == wordWrapping_ &&
           key.autoSize == autoSize_ && key.richText == richText_ && key.alignment == alignment_ &&
           key.overflow == overflow_ && key.color == Color{c.r, c.g, c.b, 1.0f} && key.box == box;
}

void Text::Parse(float baseSize, std::vector<TextRun>& out) const {
    RichTextBase base;
    base.size = baseSize;
    const Color c = GetColor();
    base.color = {c.r, c.g, c.b, 1.0f};  // the label's alpha tints the drawn texture instead
    base.bold = bold_;
    base.gradient = colorGradientPreset_;
    base.richText = richText_;
    ParseRichText(text_, base, out);
}

void Text::LayoutAt(float baseSize, Vector2 box, bool wrap, TextLayout& out) const {
    // Parsed anew for each size tried, since the base size goes into the parser.
    std::vector<TextRun> runs;
    Parse(baseSize, runs);
    TextLayoutSettings settings;
    settings.family = &FontLibrary::Family(font_);
    settings.width = box.x;
    settings.height = box.y;
    settings.wrap = wrap;
    settings.alignment = alignment_;
    settings.lineSpacing = lineSpacing_;
    settings.baseSize = baseSize;
    settings.truncate = overflow_ == OverflowMode::Truncate;
    settings.spriteAspect = SpriteAspect;
    LayoutText(runs, settings, out);
}

// A binary search over whole sizes; `out` always holds the layout at `low`, so the size found
// needs no layout of its own.
float Text::FitFontSize(Vector2 box, TextLayout& out) const {
    // Whole sizes from 1 up, with the maximum never below the minimum: 10.7 and 9 give the single
    // size 10.
    int low = std::max(1, static_cast<int>(std::floor(fontSizeMin_)));
    int high = std::max(low, static_cast<int>(std::floor(fontSizeMax_)));
    TextLayout trial;
    const auto fits = [&](int size) {
        LayoutAt(static_cast<float>(size), box, wordWrapping_, trial);
        // The slack of 0.01 absorbs rounding. Width is tested only without wrapping, where long
        // lines are not broken to fit.
        return trial.contentHeight <= box.y + 0.01f && (wordWrapping_ || trial.contentWidth <= box.x + 0.01f);
    };
    const bool lowFits = fits(low);
    std::swap(out, trial);
    // Even the smallest size overflows; it is used all the same, and `out` already holds its
    // layout.
    if (!lowFits)
        return static_cast<float>(low);
    while (low < high) {
        // Rounds up so that the range always shrinks: with 4 and 5 left it tries 5, where rounding
        // down would try 4 forever. From 10 to 20 with 13 the largest that fits, it tries 15, 12,
        // 13 and 14.
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
            std::swap(out, trial);
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

float Text::FitAndLayOut(Vector2 box, TextLayout& out) const {
    // Inline sprites are measured from the sprite library, which the shared sizes do not follow.
    const bool shareable = !richText_ || !ContainsIgnoringCase(text_, "sprite");
    if (!shareable)
        return FitFontSize(box, out);
    // Colour and gradient are left out, so labels that differ only in those share one size.
    // fontSize_ is absent because the search does not use it.
    const FitSizeKey key{text_,         font_,        fontSizeMin_,
                         fontSizeMax_,  lineSpacing_, bold_,
                         wordWrapping_, richText_,    overflow_ == OverflowMode::Truncate,
                         alignment_,    box};
    if (const std::optional<int> known = FitSizeCache::Find(key)) {
        const float size = static_cast<float>(*known);
        // A known size still needs this label's own layout, but one pass replaces the whole
        // search.
        LayoutAt(size, box, wordWrapping_, out);
        return size;
    }
    const float size = FitFontSize(box, out);
    FitSizeCache::Remember(key, static_cast<int>(size));
    return size;
}

const TextLayout& Text::Layout() const {
    const Vector2 box = Box();
    if (!hasLayout_ || !Matches(layoutKey_, box)) {
        if (autoSize_) {
            renderedSize_ = FitAndLayOut(box, layout_);
        } else {
            renderedSize_ = fontSize_;
            LayoutAt(renderedSize_, box, wordWrapping_, layout_);
        }
        // Needs the final size, so it follows the fitting; the runs made inside LayoutAt are local
        // to it and gone.
        Parse(renderedSize_, runs_);
        layoutKey_ = KeyFor(box);
        hasLayout_ = true;
    }
    return layout_;
}

float Text::RenderedFontSize() const {
    Layout();
    return renderedSize_;
}

const std::vector<TextRun>& Text::Runs() const {
    Layout();
    return runs_;
}

float Text::PreferredWidth() const {
    // Keyed with an empty box because the measurement ignores the real one, so resizing the label
    // does not measure again.
    if (!hasPreferred_ || !Matches(preferredKey_, {})) {
        TextLayout unwrapped;
        // An auto-sized label asks for the width of its largest size. The height is unbounded too,
        // so truncation cannot cut the text being measured.
        LayoutAt(autoSize_ ? fontSizeMax_ : fontSize_, {kUnbounded, kUnbounded}, false, unwrapped);
        preferredWidth_ = unwrapped.contentWidth;
        preferredKey_ = KeyFor({});
        hasPreferred_ = true;
    }
    return preferredWidth_;
}

float Text::PreferredHeight() const {
    // Wraps at the present box width, so the width has to be settled before this is asked.
    return Layout().contentHeight;
}

void Text::Populate(const UiDrawContext& context, const Affine2& localToScreen, Color color) {
    const TextLayout& layout = Layout();
    // The determinant is the area scale, so its root is the mean length scale: 2 by 2 gives 4,
    // then 2. A y flip makes it negative, hence the abs.
    const float pixelScale = std::sqrt(std::abs(localToScreen.Determinant()));
    const RectF box = LocalRect();
    // Layout() above has just refreshed layoutKey_. The scale is compared with the one last
    // rasterized, so a slow zoom still triggers once it has drifted by more than 0.01.
    if (!(rasterKey_ == layoutKey_) || std::abs(rasterScale_ - pixelScale) > 0.01f ||
        !(rasterOutlineColor_ == outlineColor_) || rasterOutlineWidth_ != outlineWidth_) {
        RasterizeText(layout, pixelScale, bitmap_);
        // The outline width is in local units: 2 at a scale of 1.5 becomes 3 pixels.
        AddTextOutline(bitmap_, outlineColor_, outlineWidth_ * pixelScale, pixelScale);
        rasterKey_ = layoutKey_;
        rasterScale_ = pixelScale;
        rasterOutlineColor_ = outlineColor_;
        rasterOutlineWidth_ = outlineWidth_;
        const PixelImage& image = bitmap_.image;
        if (image.IsEmpty()) {
            // keep the texture; nothing is drawn while the label is empty
        } else if (!texture_ || !TextureStore::Update(texture_, image.width, image.height, image.rgba)) {
            texture_ = TextureStore::Create(image, "text:" + gameObject().Name());
        }
    }
    // The text colour is already in the bitmap, so only the alpha is taken from `color`.
    const Color tint{Tint().r, Tint().g, Tint().b, color.a};
    // A kept texture may still show earlier text, so an empty bitmap has to stop the draw.
    if (texture_ && !bitmap_.image.IsEmpty()) {
        const RectF& area = bitmap_.area;
        // The bitmap's area is measured down from the box's top edge, while the local frame is
        // y-up. With the top edge at 20, an area at y 5 and 10 high spans 5 to 15.
        const float top = box.Bottom() - area.y;
        DrawTexture(context.list, texture_, {box.x + area.x, top - area.height, area.width, area.height},
                    tint);
    }
    DrawSprites(context, box, color.a);
}

// Reads layout_ directly, so Layout() must have run first, as it has in Populate.
void Text::DrawSprites(const UiDrawContext& context, const RectF& box, float alpha) {
    // Grows but never shrinks, so each index keeps its resolver when the text gets shorter.
    if (inlineSprites_.size() < layout_.sprites.size())
        inlineSprites_.resize(layout_.sprites.size());
    for (size_t i = 0; i < layout_.sprites.size(); ++i) {
        const PlacedSprite& placed = layout_.sprites[i];
        const SpriteDefinition* sprite = inlineSprites_[i].Resolve(placed.name);
        if (!sprite)
            continue;
        const float top = box.Bottom() - placed.box.y;
        const RectF local{box.x + placed.box.x, top - placed.box.height, placed.box.width, placed.box.height};
        // White keeps the sprite's own colours; only the label's alpha applies.
        DrawSpriteInRect(context.list, *sprite, local, {1.0f, 1.0f, 1.0f, alpha}, SpriteDrawMode::Simple,
                         context.referencePixelsPerUnit);
    }
}

}  // namespace engine::ui
