/*
 * Hooks three short text getters into the application's status line. The getters look up their
 * source anew on each call, so they follow overlays and range displays that come and go, and
 * report 0 while there is none.
 */
#include "devtools/overlay/DeveloperStatusFields.h"

#include <string>

#include "devtools/DeveloperMode.h"
#include "devtools/enemies/EnemyRangeDisplay.h"
#include "devtools/overlay/DebugController.h"
#include "engine/runtime/Application.h"

namespace {

std::string DevText() {
    return DeveloperMode::IsOn() ? "on" : "off";
}

std::string OverlayText() {
    const DebugController* overlay = DebugController::Instance();
    return std::to_string(overlay ? overlay->ShownPanelCount() : 0);
}

std::string RangesText() {
    const EnemyRangeDisplay* display = EnemyRangeDisplay::Instance();
    return std::to_string(display ? display->ShownOutlineCount() : 0);
}

}  // namespace

void RegisterDeveloperStatusFields() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Without an application nothing is remembered, so a later call can still register; a repeated
    // call for the same application adds nothing twice.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("dev", DevText);
    application->AddStatusField("overlay", OverlayText);
    application->AddStatusField("ranges", RangesText);
}
