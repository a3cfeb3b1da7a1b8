#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ValueEvent.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine::ui {

// A view onto content larger than it: dragging moves the content (on the enabled axes), and on
// release it keeps its velocity and slows down (inertia) or springs back inside the view
// (elastic). The normalized position is 0..1 per axis: 0 shows the left or bottom end of the
// content, 1 the right or top end. OnValueChanged carries the normalized position whenever
// the content moves. Other components on the same object receive the same drag events.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
    HOPLIN_COMPONENT(ScrollRect)
public:
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    HOPLIN_NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped)

    template <class V>
    void Fields(V& v) {
        v("Content", content_);
        v("Horizontal", horizontal_);
        v("Vertical", vertical_);
        v("MovementType", movementType_);
        v("Elasticity", elasticity_);
        v("Inertia", inertia_);
        v("DecelerationRate", decelerationRate_);
        v("Viewport", viewport_);
        v("OnValueChanged", onValueChanged);
    }

    ValueEvent<Vector2> onValueChanged;

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float elasticity) { elasticity_ = elasticity; }
    // Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds2&) const = default;
    };
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedAlong(int axis);
    void SetNormalizedAlong(float value, int axis);
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Ref<RectTransform> viewport_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Bounds2 viewBounds_;
    Bounds2 contentBounds_;
    Bounds2 previousViewBounds_;
    Bounds2 previousContentBounds_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine::ui
