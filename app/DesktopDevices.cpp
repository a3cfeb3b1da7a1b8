/*
 * Connects one run of the application to its renderer, window, input and sound. The constructor
 * installs the render system in both modes, then either selects the null back end or opens the
 * window and attaches everything that depends on it. While the window lives, its key and text
 * events go to whichever interface event system is current. A window that fails to open clears
 * ready_, which the caller must look at before running the loop.
 */
#include "app/DesktopDevices.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/util/Log.h"

namespace {
// Text fields take typed text and their editing keys from the window.
void SendKeyToInterface(SDL_Keycode key) {
    // Looked up for each key, so no pointer outlives an event system; without a current one the
    // key is dropped.
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events)
        return;
    switch (key) {
        case SDLK_BACKSPACE:
            events->SendKey(engine::ui::UiKey::Backspace);
            break;
        case SDLK_DELETE:
            events->SendKey(engine::ui::UiKey::Delete);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            events->SendKey(engine::ui::UiKey::Return);
            break;
        case SDLK_LEFT:
            events->SendKey(engine::ui::UiKey::Left);
            break;
        case SDLK_RIGHT:
            events->SendKey(engine::ui::UiKey::Right);
            break;
        case SDLK_HOME:
            events->SendKey(engine::ui::UiKey::Home);
            break;
        case SDLK_END:
            events->SendKey(engine::ui::UiKey::End);
            break;
        default:
            break;
    }
}
}  // namespace

DesktopDevices::DesktopDevices(engine::Application& app)
    : headlessBackend_(app.Options().windowWidth, app.Options().windowHeight) {
    engine::RenderSystem::Get().Install(app.world());
    if (app.Options().headless) {
        engine::RenderSystem::Get().SetBackend(&headlessBackend_);
        // Scripted pointers are in the same pixels as the screenshot.
        engine::Input::SetScreenSize(app.Options().windowWidth, app.Options().windowHeight);
        return;
    }
    OpenWindow(app);
}

void DesktopDevices::OpenWindow(engine::Application& app) {
    const auto& options = app.Options();
    window_ = std::make_unique<engine::SdlWindow>(app, options.windowWidth, options.windowHeight, "Hoplin");
    // Returning here leaves audioStarted_ false, so the destructor does not shut down a device
    // that was never started.
    if (!window_->IsOpen()) {
        engine::Log::Error("No window could be opened; run with --headless on a machine without a display");
        ready_ = false;
        return;
    }
    app.AddDevice(window_.get());
    engine::SdlInput::Attach(*window_);
    ForwardKeyboardToInterface(*window_);
    // Headless runs keep the null audio back end: no device is opened and nothing is heard.
    engine::Audio::StartDevice();
    audioStarted_ = true;
    // It takes the open window by reference, so it is made after it. It is also declared after it
    // in the class, so it is destroyed first.
    placeholderCloseInput_ = std::make_unique<platform::SdlPlaceholderCloseInput>(*window_);
    app.AddDevice(placeholderCloseInput_.get());
    engine::RenderSystem::Get().AddDrawSource(&placeholderOverlay_);
}

void DesktopDevices::ForwardKeyboardToInterface(engine::SdlWindow& window) {
    // SDL reports SDL_TEXTINPUT only while text input is active.
    SDL_StartTextInput();
    // Characters come from the text events, with layout and shift applied. Key presses supply just
    // the editing keys, so a letter is not entered twice.
    window.AddEventListener([](const SDL_Event& event) {
        if (event.type == SDL_TEXTINPUT) {
            if (auto* events = engine::ui::EventSystem::Current())
                events->SendTextInput(event.text.text);
        } else if (event.type == SDL_KEYDOWN) {
            SendKeyToInterface(event.key.keysym.sym);
        }
    });
}

DesktopDevices::~DesktopDevices() {
    if (audioStarted_)
        engine::Audio::Shutdown();
    engine::RenderSystem::Get().RemoveDrawSource(&placeholderOverlay_);
}
