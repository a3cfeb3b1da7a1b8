#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

// A marker that scenes put on objects whose transform is kept when the game stops; it carries
// no behaviour of its own.
class SaveTransformOnExit : public engine::Component {
    HOPLIN_COMPONENT(SaveTransformOnExit)
};
