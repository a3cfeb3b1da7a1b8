#include "foundation/device/ForceImmersive.h"

#include "devtools/logging/Debug.h"
#include "engine/runtime/Screen.h"
#include "platform/Services.h"

HOPLIN_REGISTER_COMPONENT(ForceImmersive);

void ForceImmersive::Start() {
    ApplyImmersive();
}

void ForceImmersive::OnEnable() {
    ApplyImmersive();
}

void ForceImmersive::OnApplicationFocus(bool focused) {
    if (focused) {
        ApplyImmersive();
    }
}

// The bridge posts the window set-up to the platform's interface thread without waiting; the
// engine's own full-screen mode is set at once, and also when the bridge fails.
void ForceImmersive::ApplyImmersive() {
    if (!platform::Services::IsRunning() || !platform::Services::Get().os().IsAndroid()) {
        return;
    }
    const platform::BridgeResult result = platform::Services::Get().os().ApplyImmersiveFullScreen();
    if (!result.ok) {
        Debug::LogWarning("ForceImmersive fallback: " + result.error);
    }
    engine::Screen::SetFullScreenMode(engine::Screen::FullScreenMode::FullScreenWindow);
    engine::Screen::SetFullScreen(true);
}
