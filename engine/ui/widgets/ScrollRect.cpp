/*
 * Scrolls a content rect inside a view by changing its anchored position. Drag handlers move it
 * directly, while LateUpdate handles coasting, the return from beyond an edge and the change
 * event. Both work from viewBounds_ and contentBounds_, kept in the view's local space, so
 * UpdateBounds has to run before CalculateOffset whenever something may have moved. The normalized
 * position functions translate between those bounds and a fraction of the hidden length.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(ScrollRect);

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far an over-stretched content follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // The result approaches the view size but grows ever more slowly: in a view of 400, a stretch
    // of 100 gives about 48 and one of 400 about 142.
    return (1.0f - (1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize * sign;
}

// A critically damped spring towards `target`, as used for the elastic return.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below away from zero. deltaTime must be above zero too, which LateUpdate
    // checks before calling.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has reached or crossed the target; it then stops there with zero velocity
    // instead of swinging back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport_.Get())
        return view;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.Get();
    if (!view)
        return;
    const RectF viewRect = view->Rect();
    viewBounds_ = {{viewRect.x, viewRect.y}, {viewRect.Right(), viewRect.Bottom()}};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // Corners go through world space into the view's space, so content that is scaled or rotated
    // is still measured by its enclosing box.
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 local = view->transform().InverseTransformPoint(corner);
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    // Content smaller than the view sits in it as its pivot says.
    Vector2 size = hi - lo;
    Vector2 center = (lo + hi) * 0.5f;
    const Vector2 excess = viewBounds_.Size() - size;
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (Get(excess, axis) > 0.0f) {
            // For content from 0 to 300 in a view from 0 to 400 with pivot 0, the centre moves
            // from 150 to 200 and the size becomes 400. The left edge stays and the padding falls
            // on the right; pivot 1 would put it on the left.
            At(center, axis) -= Get(excess, axis) * (Get(pivot, axis) - 0.5f);
            At(size, axis) = Get(viewBounds_.Size(), axis);
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that closes any gap between the content's edge and the view's after
// moving the content by `delta`. Axes that do not scroll get zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis])
            continue;
        // UpdateBounds pads the content to at least the view's size, so at most one side can show
        // a real gap. For a view from 0 to 400 and content moved to 30 to 830, minOffset is -30,
        // which pulls the left edges together again. The small tolerances ignore rounding.
        const float min = Get(contentBounds_.min, axis) + Get(delta, axis);
        const float max = Get(contentBounds_.max, axis) + Get(delta, axis);
        const float maxOffset = Get(viewBounds_.max, axis) - max;
        const float minOffset = Get(viewBounds_.min, axis) - min;
        if (axis == 0) {
            if (minOffset < -0.001f)
                offset.x = minOffset;
            else if (maxOffset > 0.001f)
                offset.x = maxOffset;
        } else {
            if (maxOffset > 0.001f)
                offset.y = maxOffset;
            else if (minOffset < -0.001f)
                offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content)
        return;
    const Vector2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its place, whatever the drag or the coasting asked for.
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    // A press alone stops coasting content, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !view || !content_)
        return;
    UpdateBounds();
    pointerStartLocal_ = ScreenToLocalPoint(*view, data.position);
    // OnDrag measures from these two starting points rather than adding up steps, so the
    // rubber-band reduction does not build up from one event to the next.
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!dragging_ || !IsActiveAndEnabled() || !view || !content_)
        return;
    UpdateBounds();
    const Vector2 pointerDelta = ScreenToLocalPoint(*view, data.position) - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // This puts the content at the edge. In elastic mode part of the overshoot is then given back:
    // pulled 100 past the left edge of a 400-wide view, the offset is -100 and the content ends
    // about 48 past it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    // velocity_ is left alone, so LateUpdate can carry the movement on.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // The end of the drag may not arrive while disabled, so a re-enabled view must neither follow
    // an old drag nor coast on.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content)
        return;
    // Pending canvas changes are applied first, so the rects measured next are current.
    if (Canvas* canvas = gameObject().GetComponentInParent<Canvas>())
        canvas->UpdateCanvasIfStale();
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    // A zero move asks how far the content is out of bounds where it stands.
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Out of bounds on this axis, the spring replaces coasting and aims at the edge.
            if (movementType_ == MovementType::Elastic && Get(offset, axis) != 0.0f) {
                float speed = Get(velocity_, axis);
                At(position, axis) = SmoothDamp(Get(content->AnchoredPosition(), axis),
                                                Get(content->AnchoredPosition(), axis) + Get(offset, axis),
                                                speed, elasticity_, dt);
                // Both kinds of movement end below one unit per second; otherwise the decay would
                // go on with invisible steps.
                if (std::abs(speed) < 1.0f)
                    speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.25 leaves half after half a second.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::abs(Get(velocity_, axis)) < 1.0f)
                    At(velocity_, axis) = 0.0f;
                At(position, axis) += Get(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        // Coasting stops at the edge, and content already outside is brought back in a single
        // step.
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // previousPosition_ is still last frame's value, because NotifyIfMoved overwrites it
        // afterwards; calling that earlier would make this velocity zero.
        const Vector2 newVelocity = (content->AnchoredPosition() - previousPosition_) / dt;
        // Blending smooths uneven finger movement: a frame of 0.02 seconds takes a fifth of the
        // new speed, one of 0.1 or longer takes all of it.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Vector2 position = content_ ? content_->AnchoredPosition() : Vector2{};
    const bool moved = !hasPrevious_ || !(viewBounds_ == previousViewBounds_) ||
                       !(contentBounds_ == previousContentBounds_) || position != previousPosition_;
    // Stored before the event, so a movement made by a listener is noticed on the next call.
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    previousPosition_ = position;
    // The first call has nothing to compare with and just records the state. Later, a resized view
    // or content raises the event as well as a scroll.
    if (moved && hasPrevious_)
        onValueChanged.Invoke(NormalizedPosition());
    hasPrevious_ = true;
}

float ScrollRect::NormalizedAlong(int axis) {
    UpdateBounds();
    const float content = Get(contentBounds_.Size(), axis);
    const float view = Get(viewBounds_.Size(), axis);
    // With nothing hidden the fraction would divide by almost zero, so the answer is one end or
    // the other.
    if (content <= view + 0.0001f)
        return Get(viewBounds_.min, axis) > Get(contentBounds_.min, axis) ? 1.0f : 0.0f;
    // With content 1000 long, a view of 400 and the content starting 150 before the view, this is
    // 150 / 600 = 0.25.
    return (Get(viewBounds_.min, axis) - Get(contentBounds_.min, axis)) / (content - view);
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content)
        return;
    if (Canvas* canvas = gameObject().GetComponentInParent<Canvas>())
        canvas->UpdateCanvasIfStale();
    UpdateBounds();
    const float hidden = Get(contentBounds_.Size(), axis) - Get(viewBounds_.Size(), axis);
    // The reverse of NormalizedAlong: 0.25 of 600 hidden units puts the content's lower edge 150
    // below the view's. Values outside 0 to 1 are not clamped here.
    const float wantedMin = Get(viewBounds_.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float moved = Get(position, axis) + wantedMin - Get(contentBounds_.min, axis);
    if (std::abs(Get(position, axis) - moved) > 0.01f) {
        At(position, axis) = moved;
        // Written directly rather than through SetContentAnchoredPosition, so code can also place
        // an axis that users cannot scroll.
        content->SetAnchoredPosition(position);
        // Leftover coasting would otherwise carry the content away from the requested place.
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() {
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call measures afresh and changes its own axis, so the second keeps the first one's
    // result.
    SetNormalizedAlong(position.x, 0);
    SetNormalizedAlong(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedAlong(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAlong(value, 0);
}

// Since y grows upward, 1 means the content's top is in view and 0 its bottom.
float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedAlong(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAlong(value, 1);
}

}  // namespace engine::ui
