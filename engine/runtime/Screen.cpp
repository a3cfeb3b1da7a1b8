/*
 * Keeps the requested display mode in one function-local static that the static methods share. A
 * setter raises the revision only when its value really differs, so setting the same value twice
 * looks like no change to a device that compares revisions.
 */
#include "engine/runtime/Screen.h"

namespace engine {
namespace {

struct ScreenState {
    Screen::FullScreenMode mode = Screen::FullScreenMode::Windowed;
    bool fullScreen = false;
    int revision = 0;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

Screen::FullScreenMode Screen::Mode() {
    return State().mode;
}

void Screen::SetFullScreenMode(FullScreenMode mode) {
    ScreenState& state = State();
    if (state.mode != mode) {
        state.mode = mode;
        ++state.revision;
    }
}

bool Screen::FullScreen() {
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    ScreenState& state = State();
    if (state.fullScreen != fullScreen) {
        state.fullScreen = fullScreen;
        ++state.revision;
    }
}

int Screen::Revision() {
    return State().revision;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace engine
