/*
 * Invokes the registration macro for VerticalLayoutGroup, in a source file and not in the header.
 */
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace engine::ui {
HOPLIN_REGISTER_COMPONENT(VerticalLayoutGroup);
}  // namespace engine::ui
