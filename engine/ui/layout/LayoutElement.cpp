/*
 * Registers LayoutElement as a component so the class definition stays header-only.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace engine::ui {
HOPLIN_REGISTER_COMPONENT(LayoutElement);
}  // namespace engine::ui
