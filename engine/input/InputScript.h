#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Scripted input for headless runs and tests: JSON lines, one event per line,
//   {"frame": 12, "pointer": 0, "phase": "down", "x": 270, "y": 700}   (phase down, move or up)
//   {"frame": 40, "key": "back"}
// in screen pixels with the origin at the top left. "pointer" defaults to 0; frames are
// Time::FrameCount() values. Blank lines are skipped; a line that cannot be read is reported
// with its number and skipped, and the rest still loads.
class InputScript {
public:
    static std::vector<ScriptedInputEvent> Parse(std::string_view text);
    // Reads the file and hands its events to Input::SetScript. False, with a logged error, when
    // the file cannot be read.
    static bool Load(const std::filesystem::path& file);
};

}  // namespace engine
