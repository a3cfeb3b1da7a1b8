/*
 * Keeps a value inside its range and mirrors it in the fill and handle. Changes of value, range or
 * rounding all end in Set, which clamps, stores, lays out and only then may raise the event. A
 * press or drag becomes a 0..1 position along the parent rectangle, is flipped for reversed
 * directions, and goes the same way.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MethodTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(Slider);
HOPLIN_METHODS(Slider) {
    m.Add("SetValue", &Slider::SetValue);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range and lays out the rectangles without telling listeners.
    Set(value_, false);
}

float Slider::Clamped(float value) const {
    // std::clamp needs low <= high, so a range given backwards, such as 10 to 0, is sorted first.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even when the value stays the same, because the range around it may have changed.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A backwards one works: 2.5 in 10 to 0 gives -7.5 / -10
    // = 0.75.
    if (maxValue_ == minValue_)
        return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetRange(float minimum, float maximum) {
    minValue_ = minimum;
    maxValue_ = maximum;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{1.0f, 1.0f};
        auto* image = fill->gameObject().GetComponent<Image>();
        // A Filled image keeps full anchors and shows the amount itself. Otherwise the anchors cut
        // the fill: 0.25 spans 0..0.25, or 0.75..1 when reversed.
        if (image && image->ImageType() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            (axis == 0 ? min.x : min.y) = 1.0f - n;
        } else {
            (axis == 0 ? max.x : max.y) = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        // Only the slider's axis is changed; the handle keeps its anchors on the other one.
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        const float at = Reversed() ? 1.0f - n : n;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    const RectTransform* area = nullptr;
    // Measures against the parent, since the handle and fill themselves move with the value.
    if (RectTransform* handle = handleRect_.Get())
        area = handle->ParentRect();
    if (!area && fillRect_)
        area = fillRect_->ParentRect();
    if (!area)
        return;
    const RectF rect = area->Rect();
    const Vector2 local = ScreenToLocalPoint(*area, data.position);
    // For example, x = -100, width 200 and a local x of -50 give 0.25. An area without size gives
    // 0.
    const float along = Horizontal() ? (rect.width > 0.0f ? (local.x - rect.x) / rect.width : 0.0f)
                                     : (rect.height > 0.0f ? (local.y - rect.y) / rect.height : 0.0f);
    const float n = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Checked again because the base handler ignores the press without reporting it.
    if (IsActiveAndEnabled() && IsInteractable())
        UpdateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable())
        UpdateFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace engine::ui
