#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Application.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlRenderBackend;

// The desktop window: a resizable portrait SDL window. It turns window events into the
// application's focus, pause and quit callbacks, and is the render system's back end while it
// is open: the game draws at the application's logical size (540x960 by default), which SDL
// scales and letterboxes to the window; mouse positions arrive in those logical pixels.
class SdlWindow : public FrameDevice {
public:
    SdlWindow(Application& app, int width, int height, const char* title);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool IsOpen() const { return window_ != nullptr; }
    bool BeginFrame() override;
    void EndFrame() override;
    SDL_Renderer* Renderer() const { return renderer_; }
    // Null when the window could not be opened.
    SdlRenderBackend* RenderBackend() const { return backend_.get(); }
    SDL_Window* Window() const { return window_; }
    // Input and other back ends see every event the window polls.
    void AddEventListener(std::function<void(const SDL_Event&)> listener) {
        listeners_.push_back(std::move(listener));
    }

private:
    void ApplyScreenMode();

    Application& app_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    int framesPresented_ = 0;
    int appliedScreenRevision_ = 0;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
};

}  // namespace engine
