/*
 * Turns argv into a filled CommandLine, or into an exit code when the run should not start. CLI11
 * hands the raw text of an option to its checker before converting and storing it; the checkers
 * here return an empty string to accept and a message to refuse. ParseCommandLine binds the
 * options to the fields of one CommandLine, so a single parse call fills it, and help and bad
 * values both leave through the same catch.
 */
#include "app/CommandLine.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/util/DataFolder.h"

namespace {

// The scene names a run may start with: the content's scene files, without ".json". A name
// is never a path, so it cannot reach files outside the scenes.
std::vector<std::string> ContentSceneNames() {
    // This runs on each parse, even without --scene. With the error code overload, a scenes folder
    // that cannot be opened gives an empty list instead of an exception, and then --scene refuses
    // every name.
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::ContentFolder::Path() / "scenes", error)) {
        // Only the last extension is cut off: "a.b.json" gives the name "a.b".
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, so sorting keeps the names in the same order wherever CLI11
    // lists them.
    std::sort(names.begin(), names.end());
    return names;
}

// Checked on the text, before the option's own conversion, which saturates a number too large
// for its type instead of refusing it.
std::string CheckFrameCount(const std::string& text) {
    std::int64_t frames = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and reports overflow. "12x" converts to 12
    // but stops at the x, so the comparison with the end refuses it; empty text fails as an
    // invalid argument.
    const auto [stop, error] = std::from_chars(text.data(), end, frames);
    if (error != std::errc() || stop != end || frames < 1) {
        return "a whole number from 1 to " + std::to_string(std::numeric_limits<std::int64_t>::max()) +
               " is needed, not '" + text + "'";
    }
    return {};
}

// An empty result accepts the folder: it exists (made now if need be) and can be written, so
// the run's progress has somewhere to go. A path that cannot even be looked at (a loop of
// symbolic links) is refused like any other.
std::string CheckDataFolder(const std::string& text) {
    const std::filesystem::path folder(text);
    std::error_code error;
    // The return value is false for a folder that already exists, so it decides nothing; the look
    // below does. The folder is made during parsing, so a run refused for a later option can still
    // leave it behind.
    std::filesystem::create_directories(folder, error);
    std::error_code lookError;
    if (!std::filesystem::is_directory(folder, lookError)) {
        // The reason creation failed is the more useful one, so the error of the look is used only
        // when creation reported none.
        if (!error)
            error = lookError;
        return "'" + text + "' is not a folder and cannot be made one" +
               (error ? " (" + error.message() + ")" : std::string());
    }
    // Making a file in a folder needs search permission as well as write permission, hence both
    // bits.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "the folder '" + text + "' cannot be written";
    return {};
}

// "WIDTHxHEIGHT" in pixels, each from 1 to 8192.
std::string ReadWindowSize(const std::string& text, int& width, int& height) {
    constexpr int kLargest = 8192;
    const std::size_t cross = text.find('x');
    const char* begin = text.data();
    const char* end = begin + text.size();
    int w = 0;
    int h = 0;
    // The test for a missing x comes first, because begin + npos would not be a valid pointer.
    // Both numbers must use up their whole part: "540x960" has its x at index 3 and gives 540 and
    // 960, while "540x960x2" is refused because the second number stops at the second x.
    if (cross == std::string::npos ||
        std::from_chars(begin, begin + cross, w) != std::from_chars_result{begin + cross, std::errc()} ||
        std::from_chars(begin + cross + 1, end, h) != std::from_chars_result{end, std::errc()} || w < 1 ||
        h < 1 || w > kLargest || h > kLargest) {
        return "WIDTHxHEIGHT with each from 1 to " + std::to_string(kLargest) + " is needed, not '" + text +
               "'";
    }
    // The outputs are written only once both numbers have passed, so refused text leaves them as
    // they were.
    width = w;
    height = h;
    return {};
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
    CLI::App cli{"hoplin: a portrait action and idle game"};
    // The options hold references to these fields, so the object must stay in place until parse
    // has finished. Fields whose option is not given keep their defaults.
    CommandLine line;
    cli.add_flag("--headless", line.app.headless,
                 "Run without a window, with a fixed frame time, as fast as possible");
    cli.add_option("--frames", line.app.frames, "Stop after N frames, then quit as the application would")
        ->check(CLI::Validator(CheckFrameCount, "1 or more"));
    // The environment variable is consulted only when the flag itself is absent.
    cli.add_option("--data-dir", line.dataDir, "The persistent data folder itself")
        ->envname("HOPLIN_DATA_DIR")
        ->check(CLI::Validator(CheckDataFolder, "FOLDER"));
    // The option is kept so that its count can be read after parsing.
    auto* seed = cli.add_option("--seed", line.app.seed, "Seed of the game's random source");
    cli.add_option("--scene", line.app.scene, "Scene to start instead of the content's start scene")
        ->check(CLI::IsMember(ContentSceneNames()));
    cli.add_option("--input", line.inputScript,
                   "Replay pointer and back-key events from this file of JSON lines, each at its frame");
    cli.add_option("--screenshot", line.screenshot,
                   "Write the last frame to this PNG file when the run ends");
    cli.add_option("--services", line.services,
                   "Where the online services live: local (in process, the default), offline or http; "
                   "overrides services/settings.json in the data folder")
        ->check(CLI::IsMember({"local", "offline", "http"}));
    cli.add_flag("--fullscreen", line.fullScreen, "Start in full screen (F11 switches in the window)");
    cli.add_flag("--log-debug", line.logDebug,
                 "Also log the per-frame detail of enemies (each attack, state and waypoint)");
    cli.add_flag("--dev", line.developer,
                 "A developer build: the overlay, the options panel's developer section, the cheats and "
                 "the enemy range outlines");
    cli.add_option_function<std::string>(
           "--size",
           [&line](const std::string& text) {
               // The message can be dropped: the check below has already accepted this text, so
               // the call only stores the two numbers.
               ReadWindowSize(text, line.app.windowWidth, line.app.windowHeight);
           },
           "Window (or headless screen) size in pixels, WIDTHxHEIGHT; 540x960 by default")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Throwaway outputs let the check share the parser without touching the command
                // line being filled.
                int width = 0;
                int height = 0;
                return ReadWindowSize(text, width, height);
            },
            "WIDTHxHEIGHT"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError. exit prints the help or the error
        // message and returns 0 for help, non-zero for an error.
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    // The count tells "--seed 0" apart from no seed at all, which the value alone could not do.
    line.app.seedSet = seed->count() > 0;
    return line;
}
