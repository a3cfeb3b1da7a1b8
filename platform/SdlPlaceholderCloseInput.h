#pragma once

#include "engine/runtime/Application.h"
#include "engine/runtime/SdlWindow.h"

namespace platform {

// Lets the player close a full-screen ad placeholder early, as the close button of a real ad
// does: a click on the placeholder's close button, or the Escape key (the desktop's back key).
// It reads the state the window pumped this frame, so add it to the application after the
// window.
class SdlPlaceholderCloseInput : public engine::FrameDevice {
public:
    explicit SdlPlaceholderCloseInput(engine::SdlWindow& window) : window_(window) {}
    bool BeginFrame() override;

private:
    engine::SdlWindow& window_;
    bool mouseWasDown_ = false;
    bool escapeWasDown_ = false;
};

}  // namespace platform
