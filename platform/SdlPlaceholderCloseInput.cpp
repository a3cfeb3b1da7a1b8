/*
 * Polls SDL's mouse and keyboard state once per frame and closes an open full-screen placeholder
 * on Escape or a left click on its close button. It returns true in every case.
 */
#include "platform/SdlPlaceholderCloseInput.h"

#include <SDL.h>

#include "engine/render/RenderSystem.h"
#include "platform/PlaceholderOverlay.h"
#include "platform/Services.h"

namespace platform {

bool SdlPlaceholderCloseInput::BeginFrame() {
    int mouseX = 0;
    int mouseY = 0;
    const bool mouseDown = (SDL_GetMouseState(&mouseX, &mouseY) & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool escapeDown = keys != nullptr && keys[SDL_SCANCODE_ESCAPE] != 0;
    const bool mousePressed = mouseDown && !mouseWasDown_;
    const bool escapePressed = escapeDown && !escapeWasDown_;
    // Updated before the early return below, so a button or key already held when a placeholder
    // opens doesn't count as a new press.
    mouseWasDown_ = mouseDown;
    escapeWasDown_ = escapeDown;
    if (!Services::IsRunning() || !Services::Get().placeholders().FullScreen())
        return true;
    int windowWidth = 0;
    SDL_GetWindowSize(window_.Window(), &windowWidth, nullptr);
    const engine::RenderSystem& render = engine::RenderSystem::Get();
    // SDL gives the mouse in window units, while the button is in screen pixels: an 800 wide
    // window with a 1600 wide screen gives a factor of 2. A zero width falls back to 1.
    const float toScreen = windowWidth > 0 ? static_cast<float>(render.ScreenWidth()) / windowWidth : 1.0f;
    const engine::Vector2 pointer{mouseX * toScreen, mouseY * toScreen};
    const bool onClose =
        PlaceholderOverlay::CloseButton(static_cast<float>(render.ScreenWidth())).Contains(pointer);
    if (escapePressed || (mousePressed && onClose))
        Services::Get().placeholders().CloseFullScreenEarly();
    return true;
}

}  // namespace platform
