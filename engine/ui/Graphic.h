#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawInputs.h"
#include "engine/render/KeptDrawing.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of everything a canvas draws inside a RectTransform: images, text, particles. A graphic
// with RaycastTarget set is what pointer raycasts hit. Selectables tint their target graphic
// with a second colour, so the graphic's own colour stays what content and tweens set.
class Graphic : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v("Color", color_);
        v("RaycastTarget", raycastTarget_);
    }

    Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // A visibility multiplier of its own, so a toggle can show and hide its check mark without
    // touching the mark's colour.
    float ShowAlpha() const { return showAlpha_; }
    void SetShowAlpha(float alpha) { showAlpha_ = alpha; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) the graphic's object; null outside canvases.
    Canvas* canvas() const;

    // Draws through the context's list in this graphic's local units. While every input of the
    // drawing equals the last frame's, the triangles kept from then are appended instead.
    void Draw(const UiDrawContext& context);
    // Whether a point in local units hits the graphic (its rectangle, edges included).
    virtual bool HitsLocalPoint(Vector2 localPoint) const;

protected:
    // `localToScreen` is already set on the list; `color` includes tint and group alpha.
    virtual void Populate(const UiDrawContext& context, const Affine2& localToScreen, Color color) = 0;
    // Adds everything Populate reads besides the transform, the colour and the context; false
    // when the drawing must be made anew each time (the default).
    virtual bool AddDrawInputs(DrawInputs& /*inputs*/) const { return false; }
    RectF LocalRect() const;

private:
    // False when the drawing must be made anew.
    bool CollectInputs(const UiDrawContext& context, const Affine2& localToScreen, Color color,
                       DrawInputs& inputs) const;

    KeptDrawing keptDrawing_;
    // The object's RectTransform, found again when the object structure changes (which every
    // added or destroyed component does).
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectVersion_ = 0;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    float showAlpha_ = 1.0f;
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
