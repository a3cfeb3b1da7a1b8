/*
 * Lists the window calls for a device as text, adding steps as the API level rises. Each early
 * return ends with the legacy flags, so every path asks for the bars to be hidden exactly once.
 */
#include "platform/ImmersiveWindow.h"

namespace platform {
namespace {

void LegacyFlags(std::vector<std::string>& calls) {
    calls.push_back("getDecorView");
    calls.push_back("setSystemUiVisibility " + std::to_string(ImmersiveWindow::kLegacyVisibilityFlags));
}

}  // namespace

std::vector<std::string> ImmersiveWindow::SetUpCalls(int sdkVersion, bool hasInsetsController) {
    std::vector<std::string> calls{"getWindow"};
    if (sdkVersion < 21) {
        LegacyFlags(calls);
        return calls;
    }
    calls.push_back("setStatusBarColor TRANSPARENT");
    calls.push_back("setNavigationBarColor TRANSPARENT");
    // Level 27, for example, stops here with both colours transparent and the legacy flags, and
    // never reaches the cutout step.
    if (sdkVersion < 28) {
        LegacyFlags(calls);
        return calls;
    }
    calls.push_back("setAttributes layoutInDisplayCutoutMode=" + std::to_string(kCutoutShortEdges));
    if (sdkVersion < 29) {
        LegacyFlags(calls);
        return calls;
    }
    calls.push_back("setNavigationBarContrastEnforced false");
    if (sdkVersion < 30) {
        LegacyFlags(calls);
        return calls;
    }
    calls.push_back("getInsetsController");
    // The controller can be absent even from level 30 on; below that, hasInsetsController has no
    // effect.
    if (!hasInsetsController) {
        LegacyFlags(calls);
        return calls;
    }
    calls.push_back("hide systemBars");
    calls.push_back("setSystemBarsBehavior " + std::to_string(kShowBarsBySwipe));
    return calls;
}

}  // namespace platform
