// hoplin: the game in a window, or headless for tests and benchmarks.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlInput.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SdlWindow.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Log.h"
#include "platform/PlaceholderOverlay.h"
#include "platform/SdlPlaceholderCloseInput.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    CLI::App cli{"hoplin: a portrait action and idle game"};
    engine::ApplicationOptions options;
    std::string dataDir;
    cli.add_flag("--headless", options.headless,
                 "Run without a window, with a fixed frame time, as fast as possible");
    cli.add_option("--frames", options.frames, "Stop after N frames, then quit as the application would");
    cli.add_option("--data-dir", dataDir, "The persistent data folder itself");
    auto* seed = cli.add_option("--seed", options.seed, "Seed of the game's random source");
    cli.add_option("--scene", options.scene, "Scene to start instead of the content's start scene");
    std::string inputScript;
    cli.add_option("--input", inputScript,
                   "Replay pointer and back-key events from this file of JSON lines, each at its frame");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file when the run ends");
    std::string services;
    cli.add_option("--services", services,
                   "Where the online services live: local (in process, the default), offline or http; "
                   "overrides services/settings.json in the data folder")
        ->check(CLI::IsMember({"local", "offline", "http"}));
    CLI11_PARSE(cli, argc, argv);
    options.seedSet = seed->count() > 0;
    if (!dataDir.empty())
        engine::DataFolder::SetPath(dataDir);
    if (!inputScript.empty() && !engine::InputScript::Load(inputScript))
        return 1;

    // Headless runs draw into the null back end, which can still rasterise a screenshot.
    engine::NullRenderBackend headlessBackend(options.windowWidth, options.windowHeight);
    engine::Application app(options);
    platform::ServiceSettings serviceSettings = platform::ServiceSettings::LoadFromDataFolder();
    if (!services.empty())
        serviceSettings.services = services;
    platform::Services::Start(serviceSettings, !options.headless);
    app.AddStatusField("services",
                       [] { return std::string(platform::ServiceModeName(platform::Services::Get().Mode())); });
    // Ad and web-view placeholders are drawn in the window only.
    platform::PlaceholderOverlay placeholderOverlay;
    std::unique_ptr<platform::SdlPlaceholderCloseInput> placeholderCloseInput;
    engine::RenderSystem::Get().Install(app.world());
    if (options.headless)
        engine::RenderSystem::Get().SetBackend(&headlessBackend);
    std::unique_ptr<engine::SdlWindow> window;
    if (!options.headless) {
        window =
            std::make_unique<engine::SdlWindow>(app, options.windowWidth, options.windowHeight, "Hoplin");
        if (!window->IsOpen()) {
            engine::Log::Error(
                "No window could be opened; run with --headless on a machine without a display");
            platform::Services::Stop();
            return 1;
        }
        app.AddDevice(window.get());
        engine::SdlInput::Attach(*window);
        // Headless runs keep the null audio back end: no device is opened and nothing is heard.
        engine::Audio::StartDevice();
        placeholderCloseInput = std::make_unique<platform::SdlPlaceholderCloseInput>(*window);
        app.AddDevice(placeholderCloseInput.get());
        engine::RenderSystem::Get().AddDrawSource(&placeholderOverlay);
    }
    int code = app.Run();
    engine::Audio::Shutdown();
    if (!screenshot.empty() && !engine::WriteScreenshot(screenshot))
        code = code == 0 ? 1 : code;
    if (options.headless)
        std::cout << app.StatusLine() << std::endl;
    engine::RenderSystem::Get().RemoveDrawSource(&placeholderOverlay);
    platform::Services::Stop();
    return code;
}
