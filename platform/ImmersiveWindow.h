#pragma once

#include <string>
#include <vector>

namespace platform {

// What the Android window set-up for immersive full screen asks of the platform's own classes,
// by the device's API level: transparent bars from 21, the display cutout's short edges from 28,
// no navigation-bar contrast from 29, and from 30 the insets controller hiding the system bars
// (shown briefly on a swipe). Where a level stops short, the legacy system-UI visibility flags
// do the hiding. One line a platform call, in order.
struct ImmersiveWindow {
    // Layout stable, layout hide navigation, layout full screen, hide navigation, full screen,
    // immersive sticky.
    static constexpr int kLegacyVisibilityFlags = 0x1706;
    static constexpr int kCutoutShortEdges = 1;
    static constexpr int kShowBarsBySwipe = 2;

    static std::vector<std::string> SetUpCalls(int sdkVersion, bool hasInsetsController);
};

}  // namespace platform
