/*
 * Draws a sprite or a plain rectangle, whole or in part, and gives layout the sprite's native size
 * as the preferred size. DrawRect fits the body, DrawBody paints it, and Populate chooses what
 * limits it: nothing for a full image, a clip rectangle for a bar, a mask of wedges for a radial
 * sweep. AddDrawInputs follows the same choice, so a partly filled image is drawn anew each time.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawing.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(Image);

namespace {
constexpr float kReferencePixelsPerUnit = 100.0f;

// Filled draws as Simple; its partial cover comes from the clip or mask set around the body.
SpriteDrawMode DrawModeOf(Image::Type type) {
    switch (type) {
        case Image::Type::Sliced:
            return SpriteDrawMode::Sliced;
        case Image::Type::Tiled:
            return SpriteDrawMode::Tiled;
        default:
            return SpriteDrawMode::Simple;
    }
}

// Angle (radians, counter-clockwise from +x) where a radial fill starts for each origin.
float RadialStart(int origin) {
    constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
    // The double modulo brings negative origins into 0 to 3: -1 becomes (-1 + 4) % 4 = 3.
    switch (((origin % 4) + 4) % 4) {
        case 1:
            return 0.0f;
        case 2:
            return kQuarter;
        case 3:
            return 2.0f * kQuarter;
        default:
            return -kQuarter;
    }
}
}  // namespace

const SpriteDefinition* Image::Sprite() const {
    return spriteReference_.Resolve(sprite_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Vector2 Image::NativeSize() const {
    const SpriteDefinition* sprite = Sprite();
    if (!sprite)
        return {};
    // A multiplier of 2 halves the size, and zero or less counts as 1.
    const float multiplier = pixelsPerUnitMultiplier_ > 0.0f ? pixelsPerUnitMultiplier_ : 1.0f;
    return SpriteDrawSize(*sprite, SpriteDrawParams{}) * (kReferencePixelsPerUnit / multiplier);
}

float Image::PreferredWidth() const {
    return NativeSize().x;
}

float Image::PreferredHeight() const {
    return NativeSize().y;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    const Vector2 size = NativeSize();
    // A zero size leaves the rectangle as it is, as when there is no sprite to measure.
    if (!rect || size == Vector2{})
        return;
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

RectF Image::DrawRect() const {
    RectF rect = LocalRect();
    const Vector2 native = NativeSize();
    if (!preserveAspect_ || native.x <= 0.0f || native.y <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float aspect = native.x / native.y;
    // A square sprite in a 200 by 100 rectangle has aspect 1, and 2 > 1, so the width becomes 100
    // and x moves by 50 to keep it centred.
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        rect.x += (rect.width - width) * 0.5f;
        rect.width = width;
    } else {
        const float height = rect.width / aspect;
        rect.y += (rect.height - height) * 0.5f;
        rect.height = height;
    }
    return rect;
}

void Image::DrawBody(const UiDrawContext& context, const RectF& rect, Color color) const {
    if (const SpriteDefinition* sprite = Sprite()) {
        const float multiplier = pixelsPerUnitMultiplier_ > 0.0f ? pixelsPerUnitMultiplier_ : 1.0f;
        DrawSpriteInRect(context.list, *sprite, rect, color, DrawModeOf(type_),
                         context.referencePixelsPerUnit / multiplier);
    } else {
        context.list.FillRect(rect, color);
    }
}

bool Image::AddDrawInputs(DrawInputs& inputs) const {
    // A part fill clips or masks, which a kept drawing cannot stand for.
    if (type_ == Type::Filled && fillAmount_ < 1.0f)
        return false;
    const SpriteDefinition* sprite = Sprite();
    // The fitted rectangle already reflects the aspect setting. The fill settings are left out
    // because a whole image is drawn without reading its method, origin or direction.
    inputs.Add(DrawRect());
    inputs.Add(type_);
    inputs.Add(pixelsPerUnitMultiplier_);
    inputs.Add(sprite);
    // Re-registering a sprite changes its definition in place.
    if (sprite)
        inputs.Add(SpriteLibrary::Generation());
    return true;
}

void Image::Populate(const UiDrawContext& context, const Affine2& localToScreen, Color color) {
    const RectF rect = DrawRect();
    // The field visitor can write an amount past the clamp in SetFillAmount, so values beyond
    // either end count as full or empty here.
    if (type_ != Type::Filled || fillAmount_ >= 1.0f) {
        DrawBody(context, rect, color);
        return;
    }
    if (fillAmount_ <= 0.0f)
        return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        // Only the clip narrows while the body keeps its full rectangle, so the sprite is cut off,
        // not squeezed. At 0.25 a 200 wide bar shows 50 units, and origin 1 moves that part 150 to
        // the right.
        RectF part = rect;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = rect.width * fillAmount_;
            if (fillOrigin_ == 1)
                part.x = rect.Right() - part.width;
        } else {
            part.height = rect.height * fillAmount_;
            if (fillOrigin_ == 1)
                part.y = rect.Bottom() - part.height;
        }
        context.list.PushClipRect(BoundsAfter(localToScreen, part));
        DrawBody(context, rect, color);
        context.list.PopClipRect();
        return;
    }
    DrawRadial(context, localToScreen, rect, color);
}

void Image::DrawRadial(const UiDrawContext& context, const Affine2& localToScreen, const RectF& rect,
                       Color color) const {
    // The sweep is cut into wedges of at most a quarter turn: each is a convex triangle that
    // reaches past the rectangle's corners, and together they mask the swept part.
    const Vector2 center = rect.Center();
    // The far side of a quarter wedge comes as near as cos 45° of the radius, about 1.06
    // diagonals, while the corners lie only 0.5 away.
    const float radius = std::hypot(rect.width, rect.height) * 1.5f;
    const float sweep = fillAmount_ * 2.0f * std::numbers::pi_v<float>;
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float start = RadialStart(fillOrigin_);
    std::array<MaskPolygon, 4> wedges;
    size_t count = 0;
    constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
    // An amount of 0.6 sweeps 216 degrees: two quarter wedges and one of 36. The tolerance stops
    // rounding from adding a sliver, and the count check keeps the index within the array.
    for (float done = 0.0f; done < sweep - 1e-5f && count < wedges.size(); done += kQuarter) {
        const float a0 = start + direction * done;
        const float a1 = start + direction * std::min(sweep, done + kQuarter);
        const auto at = [&](float a) {
            return localToScreen.Apply(center + Vector2{std::cos(a), std::sin(a)} * radius);
        };
        wedges[count++].points = {localToScreen.Apply(center), at(a0), at(a1)};
    }
    context.list.SetMask(std::span<const MaskPolygon>(wedges.data(), count),
                         MaskInteraction::VisibleInsideMask);
    DrawBody(context, rect, color);
    // The mask is state of the shared list, so left in place it would also cut the graphics drawn
    // next.
    context.list.SetMask({}, MaskInteraction::None);
}

}  // namespace engine::ui
