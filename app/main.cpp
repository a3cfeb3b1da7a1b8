// hoplin: the game in a window, or headless for tests and benchmarks.
#include <iostream>

#include "app/CommandLine.h"
#include "app/DesktopDevices.h"
#include "devtools/DeveloperMode.h"
#include "devtools/logging/Debug.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/util/DataFolder.h"
#include "platform/Services.h"

namespace {
// The settings come from the data folder, so its path must be set before this call. A non-empty
// override replaces the mode for this run.
void StartServices(engine::Application& app, const std::string& modeOverride) {
    platform::ServiceSettings settings = platform::ServiceSettings::LoadFromDataFolder();
    if (!modeOverride.empty())
        settings.services = modeOverride;
    platform::Services::Start(settings, !app.Options().headless);
    // The mode is asked for when the field is evaluated, which is why main prints the status line
    // before stopping the services.
    app.AddStatusField(
        "services", [] { return std::string(platform::ServiceModeName(platform::Services::Get().Mode())); });
}
}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto line = ParseCommandLine(argc, argv, exitCode);
    if (!line)
        return exitCode;
    Debug::SetDebugLevelEnabled(line->logDebug);
    DeveloperMode::SetOn(line->developer);
    if (!line->dataDir.empty())
        engine::DataFolder::SetPath(line->dataDir);
    // A script that does not load ends the run before the application or the services exist.
    if (!line->inputScript.empty() && !engine::InputScript::Load(line->inputScript))
        return 1;

    engine::Application app(line->app);
    if (line->fullScreen) {
        engine::Screen::SetFullScreenMode(engine::Screen::FullScreenMode::FullScreenWindow);
        engine::Screen::SetFullScreen(true);
    }
    StartServices(app, line->services);
    // Stays 1 when the devices are not ready, so a run without its window reports failure.
    int code = 1;
    {
        DesktopDevices devices(app);
        if (devices.Ready())
            code = app.Run();
        // Done inside the block, while the devices and the back end they own still exist. A failed
        // write turns 0 into 1 but keeps a non-zero code from the run.
        if (!line->screenshot.empty() && !engine::WriteScreenshot(line->screenshot))
            code = code == 0 ? 1 : code;
    }
    if (line->app.headless)
        std::cout << app.StatusLine() << std::endl;
    platform::Services::Stop();
    return code;
}
