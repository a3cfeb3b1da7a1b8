#pragma once

#include <memory>

#include "engine/render/NullRenderBackend.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SdlWindow.h"
#include "platform/PlaceholderOverlay.h"
#include "platform/SdlPlaceholderCloseInput.h"

// The devices one run plugs into the frame loop: the window with its input, sound and the ad
// placeholders when there is a display; the null renderer (which can still take a screenshot)
// when headless. Everything is removed again in reverse order.
class DesktopDevices {
public:
    explicit DesktopDevices(engine::Application& app);
    ~DesktopDevices();
    DesktopDevices(const DesktopDevices&) = delete;
    DesktopDevices& operator=(const DesktopDevices&) = delete;

    // False when a window was wanted and none could be opened.
    bool Ready() const { return ready_; }

private:
    void OpenWindow(engine::Application& app);
    void ForwardKeyboardToInterface(engine::SdlWindow& window);

    engine::NullRenderBackend headlessBackend_;
    platform::PlaceholderOverlay placeholderOverlay_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<platform::SdlPlaceholderCloseInput> placeholderCloseInput_;
    bool ready_ = true;
    bool audioStarted_ = false;
};
