/*
 * Draws a graphic by setting its transform, multiplying its colours together and then either
 * populating anew or letting the kept drawing replay its triangles when the collected inputs
 * match.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    // A null result is kept as well, so an object without a RectTransform is not searched again
    // until the structure changes.
    if (rectVersion_ != GameObject::StructureVersion()) {
        rect_ = gameObject().GetComponent<RectTransform>();
        rectVersion_ = GameObject::StructureVersion();
    }
    return rect_;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

RectF Graphic::LocalRect() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->Rect() : RectF{};
}

bool Graphic::HitsLocalPoint(Vector2 localPoint) const {
    return RectContainsInclusive(LocalRect(), localPoint);
}

void Graphic::Draw(const UiDrawContext& context) {
    if (!IsActiveAndEnabled() || !rectTransform())
        return;
    const Affine2 localToScreen = context.LocalToScreen(transform());
    context.list.SetTransform(localToScreen);
    Color color = color_ * tint_;
    // The alphas multiply: colour 0.8, group 0.5 and show 1 give 0.4.
    color.a *= context.alpha * showAlpha_;
    if (color.a <= 0.0f)
        return;
    thread_local DrawInputs inputs;
    if (!CollectInputs(context, localToScreen, color, inputs)) {
        // This drawing bypasses the kept one, which must not be replayed later as if it were the
        // last.
        keptDrawing_.Forget();
        Populate(context, localToScreen, color);
        return;
    }
    keptDrawing_.DrawOrReplay(context.list, inputs, [&] { Populate(context, localToScreen, color); });
}

bool Graphic::CollectInputs(const UiDrawContext& context, const Affine2& localToScreen, Color color,
                            DrawInputs& inputs) const {
    // The object is reused from graphic to graphic, so the previous one's inputs must go first.
    inputs.Clear();
    inputs.Add(localToScreen);
    inputs.Add(color);
    inputs.Add(context.referencePixelsPerUnit);
    return AddDrawInputs(inputs);
}

}  // namespace engine::ui
