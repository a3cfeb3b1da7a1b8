#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/SpriteDefinition.h"
#include "engine/render/SpriteReference.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutInputs.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {

// A content sprite (by name) or a plain coloured rectangle filling the RectTransform. Filled
// images show `fillAmount` of themselves: a bar from one edge or a clock sweep.
class Image : public Graphic, public LayoutSource {
    HOPLIN_COMPONENT(Image)
public:
    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    HOPLIN_NESTED_ENUM(Type, Simple, Sliced, Tiled, Filled)
    // Radial90 and Radial180 sweep like Radial360.
    enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    HOPLIN_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

    template <class V>
    void Fields(V& v) {
        LayoutInputs::NoteChanged();  // the visitor may write what the preferred size comes from
        Graphic::Fields(v);
        v("Sprite", sprite_);
        v("Type", type_);
        v("PreserveAspect", preserveAspect_);
        v("FillMethod", fillMethod_);
        v("FillOrigin", fillOrigin_);
        v("FillAmount", fillAmount_);
        v("FillClockwise", fillClockwise_);
        v("PixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
    }

    // The sprite's name in the sprite library; empty draws a plain rectangle.
    const std::string& SpriteName() const { return sprite_; }
    void SetSprite(std::string name) { LayoutInputs::Set(sprite_, std::move(name)); }
    // Null when no sprite is set or the name is unknown.
    const SpriteDefinition* Sprite() const;
    Type ImageType() const { return type_; }
    void SetType(Type type) { LayoutInputs::Set(type_, type); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { LayoutInputs::Set(preserveAspect_, value); }
    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize();

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;

protected:
    void Populate(const UiDrawContext& context, const Affine2& localToScreen, Color color) override;
    bool AddDrawInputs(DrawInputs& inputs) const override;

private:
    Vector2 NativeSize() const;
    RectF DrawRect() const;
    void DrawBody(const UiDrawContext& context, const RectF& rect, Color color) const;
    void DrawRadial(const UiDrawContext& context, const Affine2& localToScreen, const RectF& rect,
                    Color color) const;

    std::string sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
    mutable SpriteReference spriteReference_;
};

}  // namespace engine::ui
