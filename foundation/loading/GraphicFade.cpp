/*
 * Builds an alpha tween that reads and writes the graphic's colour through a raw pointer, which is
 * why the graphic must outlive it.
 */
#include "foundation/loading/GraphicFade.h"

#include "engine/tween/ColorTweens.h"
#include "engine/ui/Graphic.h"

engine::Tween FadeGraphic(engine::ui::Graphic& graphic, float alpha, float duration) {
    engine::ui::Graphic* target = &graphic;
    return engine::DOFade([target] { return target->GetColor(); },
                          [target](engine::Color color) { target->SetColor(color); }, alpha, duration)
        .SetTarget(target);
}
