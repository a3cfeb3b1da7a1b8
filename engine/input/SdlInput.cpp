/*
 * Turns SDL events into calls on Input. Attach registers Handle as a listener on the window, and
 * Handle sorts events by type: mouse and finger events become pointer pushes, key presses a back
 * push, size changes a new screen size. Fingers go through one table shared by the whole process,
 * filled on finger down, read on motion and cleared of the finger on up, so motion or up for a
 * finger without an entry is dropped.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/runtime/SdlWindow.h"

namespace engine {
namespace {

// SDL finger ids are arbitrary 64-bit numbers; games want small stable pointer ids.
class FingerIds {
public:
    int Acquire(SDL_FingerID finger) {
        // A finger already in the table keeps its id, so a repeated down makes no second entry.
        if (const int* id = Find(finger))
            return *id;
        // Tries 1, 2, 3 and so on until no entry holds the number. With ids 1 and 2 taken and the
        // first finger lifted, the next finger gets 1 while the other keeps 2.
        int id = 1;
        while (std::any_of(map_.begin(), map_.end(), [id](const auto& entry) { return entry.second == id; }))
            ++id;
        map_.emplace_back(finger, id);
        return id;
    }
    // -1 for a finger that never went down.
    int Lookup(SDL_FingerID finger) const {
        const int* id = Find(finger);
        return id ? *id : -1;
    }
    void Release(SDL_FingerID finger) {
        std::erase_if(map_, [finger](const auto& entry) { return entry.first == finger; });
    }
    void Clear() { map_.clear(); }

private:
    const int* Find(SDL_FingerID finger) const {
        const auto it =
            std::find_if(map_.begin(), map_.end(), [finger](const auto& e) { return e.first == finger; });
        return it == map_.end() ? nullptr : &it->second;
    }

    std::vector<std::pair<SDL_FingerID, int>> map_;
};

FingerIds& Fingers() {
    static FingerIds fingers;
    return fingers;
}

Vector2 FingerPosition(const SDL_TouchFingerEvent& finger) {
    // SDL gives touch positions as fractions of the window, so 0.5 across a width of 800 becomes
    // 400.
    return {finger.x * static_cast<float>(Input::ScreenWidth()),
            finger.y * static_cast<float>(Input::ScreenHeight())};
}

void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;
    const Vector2 position = FingerPosition(finger);
    if (type == SDL_FINGERDOWN) {
        Input::PushPointerDown(Fingers().Acquire(finger.fingerId), position);
        return;
    }
    const int id = Fingers().Lookup(finger.fingerId);
    if (id < 0)
        return;
    if (type == SDL_FINGERMOTION) {
        Input::PushPointerMove(id, position);
    } else {
        Input::PushPointerUp(id, position);
        // Frees the id; otherwise each new touch would take a higher number.
        Fingers().Release(finger.fingerId);
    }
}

Vector2 MousePoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void SdlInput::Attach(SdlWindow& window) {
    // Size events report only changes, so the starting size has to be read here.
    if (SDL_Window* sdlWindow = window.Window()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow, &width, &height);
        Input::SetScreenSize(width, height);
    }
    window.AddEventListener(&SdlInput::Handle);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            Input::Push(
                {event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::PointerDown : InputEventKind::PointerUp,
                 Input::kMousePointer, MousePoint(event.button.x, event.button.y)});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::PushPointerMove(Input::kMousePointer, MousePoint(event.motion.x, event.motion.y));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type);
            return;
        case SDL_KEYDOWN:
            // A held key sends repeats; only the first press counts as back.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                Input::PushBack();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Input::SetScreenSize(event.window.data1, event.window.data2);
            return;
        default:
            return;
    }
}

void SdlInput::Reset() {
    // A finger still down loses its id here, so its motion and up events are dropped.
    Fingers().Clear();
}

}  // namespace engine
