#pragma once

namespace engine {

// The display mode the game asks for. A window device applies a change at the start of its
// next frame; headless runs only keep the request, so tests can read it back.
class Screen {
public:
    enum class FullScreenMode : int {
        Windowed = 0,
        // A borderless window over the whole display, as a phone's immersive mode is.
        FullScreenWindow = 1,
    };

    static FullScreenMode Mode();
    static void SetFullScreenMode(FullScreenMode mode);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    static void ToggleFullScreen() { SetFullScreen(!FullScreen()); }
    // How many times the request changed (a window device compares it with what it applied).
    static int Revision();
    // Back to a window (tests).
    static void Reset();
};

}  // namespace engine
