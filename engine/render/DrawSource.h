#pragma once

namespace engine {

class DrawList;

// Anything that adds to the frame's draw list besides the world renderers: UI canvases, debug
// overlays. The render system calls every registered source once a frame, in registration
// order; the sort keys, not that order, decide what is drawn on top.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace engine
