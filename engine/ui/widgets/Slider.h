#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ValueEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine::ui {

// A value between a minimum and a maximum, shown by a fill rectangle (its anchors, or its fill
// amount when the fill is a Filled image) and a handle. Pressing or dragging inside the handle's
// (else the fill's) parent rectangle sets the value from the pointer.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
    HOPLIN_COMPONENT(Slider)
public:
    enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    HOPLIN_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("FillRect", fillRect_);
        v("HandleRect", handleRect_);
        v("Direction", direction_);
        v("MinValue", minValue_);
        v("MaxValue", maxValue_);
        v("WholeNumbers", wholeNumbers_);
        v("Value", value_);
        v("OnValueChanged", onValueChanged);
    }

    ValueEvent<float> onValueChanged;

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    float Value() const { return value_; }
    // Clamped (and rounded with WholeNumbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float minimum, float maximum);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return fillRect_.Get(); }
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& data);
    bool Horizontal() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    }
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine::ui
