#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

class SdlWindow;

// Feeds Input from the window's SDL events: the left mouse button as pointer 0, each finger as
// the lowest free pointer id from 1 up, Escape and the Android back key as back, and the
// window's size as the screen size. Mouse events that SDL makes up from touches (and touches it
// makes up from the mouse) are ignored, so one finger is never two pointers.
class SdlInput {
public:
    // Registers with the window's event listeners and takes its current size.
    static void Attach(SdlWindow& window);
    // One SDL event (the listener; tests call it with events they build).
    static void Handle(const SDL_Event& event);
    // Forgets the finger-to-pointer mapping.
    static void Reset();
};

}  // namespace engine
