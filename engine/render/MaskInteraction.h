#pragma once

namespace engine {

// How a renderer reacts to the sprite masks in front of it.
enum class MaskInteraction {
    None = 0,
    VisibleInsideMask = 1,
    VisibleOutsideMask = 2,
};

}  // namespace engine
