/*
 * Turns sound names into definitions and keeps each result in one cache shared by the whole
 * program. Find reads the JSON file on the first request for a name, while Register and
 * SetMeasuredLength write to the same entries. Find's pointers lead into the cache: adding other
 * sounds leaves them valid, since std::map does not move its entries, but Clear ends them.
 */
#include "engine/audio/SoundLibrary.h"

#include <map>
#include <optional>

#include "engine/reflect/JsonSerialize.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Null entries remember names that failed, so they are reported once.
std::map<std::string, std::optional<SoundDefinition>, std::less<>>& Cache() {
    static std::map<std::string, std::optional<SoundDefinition>, std::less<>> cache;
    return cache;
}

std::filesystem::path SoundsFolder() {
    return ContentFolder::Path() / "sounds";
}

std::optional<SoundDefinition> Load(std::string_view name) {
    const std::filesystem::path path = SoundsFolder() / (std::string(name) + ".json");
    std::string text;
    if (!ReadTextFile(path, text)) {
        Log::Warning("Audio: no sound '" + std::string(name) + "' (" + path.string() + ")");
        return std::nullopt;
    }
    SoundDefinition sound;
    std::string error;
    if (!FromJsonText(text, sound, &error)) {
        Log::Warning("Audio: sound '" + std::string(name) + "' is not JSON: " + error);
        return std::nullopt;
    }
    // `kind` serves only this check; the definition keeps the unknown name, and WaveformKind falls
    // back each time it is asked.
    Waveform kind;
    if (sound.IsTone() && !EnumFromName(sound.waveform, kind))
        Log::Warning("Audio: sound '" + std::string(name) + "' has an unknown waveform '" + sound.waveform +
                     "'; using Sine");
    return sound;
}

}  // namespace

const SoundDefinition* SoundLibrary::Find(std::string_view name) {
    if (name.empty())
        return nullptr;
    auto& cache = Cache();
    // The map's std::less<> allows a search by string_view; a std::string is built only for a new
    // name.
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(std::string(name), Load(name)).first;
    return it->second ? &*it->second : nullptr;
}

float SoundLibrary::NominalLength(std::string_view name) {
    const SoundDefinition* sound = Find(name);
    return sound ? sound->NominalLength() : 0.0f;
}

std::filesystem::path SoundLibrary::FilePath(const SoundDefinition& sound) {
    return SoundsFolder() / sound.file;
}

void SoundLibrary::Register(std::string name, SoundDefinition sound) {
    // Replaces an existing entry, including one that remembers a failure.
    Cache().insert_or_assign(std::move(name), std::move(sound));
}

void SoundLibrary::SetMeasuredLength(std::string_view name, float seconds) {
    auto it = Cache().find(name);
    // Only an unknown length is filled in, so a length given in the JSON, or measured earlier,
    // stands.
    if (it != Cache().end() && it->second && it->second->length <= 0.0f)
        it->second->length = seconds;
}

void SoundLibrary::Clear() {
    Cache().clear();
}

}  // namespace engine
