/*
 * Registers the row group as a component; its base does the layout.
 */
#include "engine/ui/layout/HorizontalLayoutGroup.h"

namespace engine::ui {
HOPLIN_REGISTER_COMPONENT(HorizontalLayoutGroup);
}  // namespace engine::ui
