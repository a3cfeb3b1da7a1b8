#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Application.h"

// What the command line asks of one run of the game.
struct CommandLine {
    engine::ApplicationOptions app;
    std::string dataDir;
    std::string inputScript;
    std::string screenshot;
    std::string services;  // empty: services/settings.json decides
    bool fullScreen = false;
    bool logDebug = false;
    bool developer = false;
};

// Null when the program should exit at once (help, a bad flag or value, a data folder that
// cannot be written, a scene the content does not have) with `exitCode`.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode);
