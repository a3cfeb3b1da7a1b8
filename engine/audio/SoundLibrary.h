#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/SoundDefinition.h"

namespace engine {

// The sounds of the game by name, read from content/sounds/NAME.json on first use and kept.
// A missing or broken definition is reported once and reads as no sound.
class SoundLibrary {
public:
    static const SoundDefinition* Find(std::string_view name);
    // The clip's nominal length in seconds (0 for an unknown clip).
    static float NominalLength(std::string_view name);
    // Where a file clip lives.
    static std::filesystem::path FilePath(const SoundDefinition& sound);

    // Tests and tools: a definition that needs no file.
    static void Register(std::string name, SoundDefinition sound);
    // A back end that measured a file clip's real length records it here.
    static void SetMeasuredLength(std::string_view name, float seconds);
    static void Clear();
};

}  // namespace engine
