#pragma once

#include "engine/render/DrawSource.h"

namespace engine::ui {

// Adds every canvas to the frame's draw list. One instance, registered with the render system
// when the first canvas is enabled.
class CanvasDrawSource : public DrawSource {
public:
    static void EnsureInstalled();
    void Draw(DrawList& list) override;
};

}  // namespace engine::ui
