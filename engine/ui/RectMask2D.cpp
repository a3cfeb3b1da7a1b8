/*
 * Registers the two clipping components, which hold no drawing code themselves.
 */
#include "engine/ui/RectMask2D.h"

namespace engine::ui {
HOPLIN_REGISTER_COMPONENT(RectMask2D);
HOPLIN_REGISTER_COMPONENT(Mask);
}  // namespace engine::ui
