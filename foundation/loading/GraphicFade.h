#pragma once

#include "engine/tween/Tween.h"

namespace engine::ui {
class Graphic;
}

// Fades a UI graphic's alpha; the tween is targeted at the graphic, so Tweens::Kill(&graphic)
// stops it. Kill it before the graphic goes away.
engine::Tween FadeGraphic(engine::ui::Graphic& graphic, float alpha, float duration);
