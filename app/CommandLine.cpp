#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
    CLI::App cli{"hoplin: a portrait action and idle game"};
    CommandLine line;
    cli.add_flag("--headless", line.app.headless,
                 "Run without a window, with a fixed frame time, as fast as possible");
    cli.add_option("--frames", line.app.frames, "Stop after N frames, then quit as the application would");
    cli.add_option("--data-dir", line.dataDir, "The persistent data folder itself");
    auto* seed = cli.add_option("--seed", line.app.seed, "Seed of the game's random source");
    cli.add_option("--scene", line.app.scene, "Scene to start instead of the content's start scene");
    cli.add_option("--input", line.inputScript,
                   "Replay pointer and back-key events from this file of JSON lines, each at its frame");
    cli.add_option("--screenshot", line.screenshot,
                   "Write the last frame to this PNG file when the run ends");
    cli.add_option("--services", line.services,
                   "Where the online services live: local (in process, the default), offline or http; "
                   "overrides services/settings.json in the data folder")
        ->check(CLI::IsMember({"local", "offline", "http"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    line.app.seedSet = seed->count() > 0;
    return line;
}
