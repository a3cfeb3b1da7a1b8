#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Pointer.h"

namespace engine {

// The frame's input, as game code reads it: pointers (fingers, and the mouse as pointer 0
// while its primary button is held), the back key (Escape on desktop, the back key on Android)
// and the screen size.
//
// Devices and tests push raw events; the state game code sees changes only at frame starts, so
// it is the same for every reader during a frame. Events pushed during frame N (or before the
// first frame) show from frame N + 1; events of a script show from their own frame. Each pointer
// shows every transition for at least one frame: a pointer that goes down and up within one
// frame is Began in one frame and Ended in the next (later events wait a frame when they would
// hide an earlier one).
class Input {
public:
    static constexpr int kMousePointer = 0;

    // Pointers in the order they went down, Ended ones included during their last frame.
    static int PointerCount();
    // A pointer with id -1 (and a logged warning) for an index out of range.
    static Pointer GetPointer(int index);
    // Null when no pointer has this id this frame.
    static const Pointer* FindPointer(int id);
    static bool GetPointerDown(int id);  // went down this frame
    static bool GetPointerHeld(int id);  // is down (also in the frame it went down)
    static bool GetPointerUp(int id);    // went up this frame
    static bool BackPressed();           // this frame
    // Where the mouse was last seen, held or not.
    static Vector2 MousePosition();

    // 540 x 960 (the portrait reference) until a window or test says otherwise.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // Feeding.
    static void Push(const InputEvent& event);
    static void PushPointerDown(int id, Vector2 position) {
        Push({InputEventKind::PointerDown, id, position});
    }
    static void PushPointerMove(int id, Vector2 position) {
        Push({InputEventKind::PointerMove, id, position});
    }
    static void PushPointerUp(int id, Vector2 position) { Push({InputEventKind::PointerUp, id, position}); }
    static void PushBack() { Push({InputEventKind::Back, 0, {}}); }
    // Replaces the script; its events are replayed at their frames (in file order within one).
    static void SetScript(std::vector<ScriptedInputEvent> events);

    // Forgets pointers, queued events and the script; the screen size goes back to 540 x 960.
    // A new World (the frame count going back) forgets the same, but for the screen size.
    static void Reset();
};

}  // namespace engine
