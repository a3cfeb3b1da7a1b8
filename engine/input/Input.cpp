/*
 * Answers input queries from one process-wide InputState and one screen size, both function-local
 * statics created on first use. Readers go through Current, which first brings the state up to
 * Time::FrameCount(), so no separate update call is needed each frame. Push advances nothing; it
 * queues the event stamped with the present frame count. The screen size lives outside the
 * InputState, so a state that clears itself leaves it alone.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

constexpr int kDefaultScreenWidth = 540;
constexpr int kDefaultScreenHeight = 960;

struct Screen {
    int width = kDefaultScreenWidth;
    int height = kDefaultScreenHeight;
};

InputState& State() {
    static InputState state;
    return state;
}

Screen& CurrentScreen() {
    static Screen screen;
    return screen;
}

// Reads see the state of the current frame, however late in the frame they come.
const InputState& Current() {
    InputState& state = State();
    state.AdvanceTo(Time::FrameCount());
    return state;
}

}  // namespace

int Input::PointerCount() {
    return static_cast<int>(Current().Pointers().size());
}

Pointer Input::GetPointer(int index) {
    const auto& pointers = Current().Pointers();
    if (index < 0 || index >= static_cast<int>(pointers.size())) {
        Log::Warning("Input::GetPointer: no pointer at index " + std::to_string(index) + " (there are " +
                     std::to_string(pointers.size()) + ")");
        return {};
    }
    return pointers[static_cast<std::size_t>(index)];
}

// The result points into the state's own list: use it within the frame, since a read in a later
// frame may drop or move entries.
const Pointer* Input::FindPointer(int id) {
    return Current().Find(id);
}

bool Input::GetPointerDown(int id) {
    const Pointer* p = FindPointer(id);
    return p && p->phase == PointerPhase::Began;
}

bool Input::GetPointerHeld(int id) {
    const Pointer* p = FindPointer(id);
    return p && p->phase != PointerPhase::Ended;
}

bool Input::GetPointerUp(int id) {
    const Pointer* p = FindPointer(id);
    return p && p->phase == PointerPhase::Ended;
}

bool Input::BackPressed() {
    return Current().BackPressed();
}

Vector2 Input::MousePosition() {
    return Current().MousePosition();
}

int Input::ScreenWidth() {
    return CurrentScreen().width;
}

int Input::ScreenHeight() {
    return CurrentScreen().height;
}

void Input::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Input::SetScreenSize: ignoring " + std::to_string(width) + " x " +
                     std::to_string(height));
        return;
    }
    CurrentScreen() = {width, height};
}

void Input::Push(const InputEvent& event) {
    State().Push(event, Time::FrameCount());
}

void Input::SetScript(std::vector<ScriptedInputEvent> events) {
    // Catch up first: if the frame count has gone back, the next read would clear the state and
    // the new script with it.
    State().AdvanceTo(Time::FrameCount());
    State().SetScript(std::move(events));
}

void Input::Reset() {
    State().Clear();
    CurrentScreen() = {};
}

}  // namespace engine
