/*
 * Opens an SDL window with a renderer and registers a back end on it with the render system.
 * BeginFrame drains the SDL event queue, hands events to the listeners, turns window events into
 * focus and pause calls on the world, then applies a changed screen request. EndFrame presents the
 * picture. The back end exists only if both window and renderer were created, and the destructor
 * undoes these steps in reverse.
 */
#include "engine/runtime/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/Screen.h"
#include "engine/util/Log.h"

namespace engine {

SdlWindow::SdlWindow(Application& app, int width, int height, const char* title) : app_(app) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        return;
    }
    backend_ = std::make_unique<SdlRenderBackend>(renderer_, width, height);
    RenderSystem::Get().SetBackend(backend_.get());
}

SdlWindow::~SdlWindow() {
    // Detaches only if this back end is still the registered one, so one set later by other code
    // stays in place.
    if (backend_ && RenderSystem::Get().Backend() == backend_.get())
        RenderSystem::Get().SetBackend(nullptr);
    // The back end was built on the renderer, and the renderer on the window, so they are released
    // in that order.
    backend_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The screen request changes from game code, the F11 key or the command line; the window follows
// it once a frame.
void SdlWindow::ApplyScreenMode() {
    if (window_ == nullptr || appliedScreenRevision_ == Screen::Revision())
        return;
    // Stored before the SDL call, so a switch that fails is logged once and not again on each
    // frame.
    appliedScreenRevision_ = Screen::Revision();
    const bool full = Screen::FullScreen() && Screen::Mode() == Screen::FullScreenMode::FullScreenWindow;
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("The window cannot change its full-screen mode: ") + SDL_GetError());
}

bool SdlWindow::BeginFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            return false;
        // F11 switches between the window and full screen, as desktop games do.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            // ApplyScreenMode needs both this mode and the flag, so toggling the flag alone under
            // Windowed would leave the window as it is.
            Screen::SetFullScreenMode(Screen::FullScreenMode::FullScreenWindow);
            Screen::ToggleFullScreen();
        }
        for (const auto& listener : listeners_)
            listener(event);
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    app_.world().SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    app_.world().SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    app_.world().SendApplicationPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    app_.world().SendApplicationPause(false);
                    break;
                default:
                    break;
            }
        }
    }
    ApplyScreenMode();
    return true;
}

void SdlWindow::EndFrame() {
    // The back end is created only after the renderer, so this test also covers the use of
    // backend_ below.
    if (!renderer_)
        return;
    // A frame in which the render system did not run (no world renderers, no UI) still clears.
    if (backend_->FramesDrawn() == framesPresented_) {
        SDL_SetRenderDrawColor(renderer_, 24, 26, 38, 255);
        SDL_RenderClear(renderer_);
    }
    // The next frame compares against this count: stored 7 and still 7 means nothing was drawn,
    // while 8 means a new picture that must not be cleared.
    framesPresented_ = backend_->FramesDrawn();
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
