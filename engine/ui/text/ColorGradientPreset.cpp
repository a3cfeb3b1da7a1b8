/*
 * Keeps the named gradients in one process-wide map that is built on first use and filled from a
 * JSON file. Lookup and registration both go through Presets, so a registered preset lands on top
 * of the file's defaults and replaces one with the same name. Reset drops the map, and with it the
 * presets that pointers from Find refer to.
 */
#include "engine/ui/text/ColorGradientPreset.h"

#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine::ui {
namespace {
using PresetMap = std::map<std::string, ColorGradientPreset, std::less<>>;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void LoadDefaults(PresetMap& presets) {
    const auto path = ContentFolder::Path() / "fonts" / "gradients.json";
    std::string text;
    if (!ReadTextFile(path, text))
        return;
    const Json json = ParseJsonOrDiscarded(text);
    if (!json.is_object()) {
        Log::Error("Gradient presets " + path.string() + " do not parse");
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        ColorGradientPreset preset;
        ReadContext context;
        ReadRecordJson(it.value(), preset, context);
        presets[it.key()] = preset;
    }
}

std::unique_ptr<PresetMap>& Storage() {
    static std::unique_ptr<PresetMap> presets;
    return presets;
}

std::unique_ptr<PresetMap>& Presets() {
    auto& presets = Storage();
    if (!presets) {
        // The map exists before the file is read, so a missing or unparsable file leaves it empty
        // and is not tried again at each lookup.
        presets = std::make_unique<PresetMap>();
        LoadDefaults(*presets);
    }
    return presets;
}
}  // namespace

const ColorGradientPreset* ColorGradientPresets::Find(std::string_view name) {
    if (name.empty())
        return nullptr;
    PresetMap& presets = *Presets();
    auto it = presets.find(name);
    if (it != presets.end())
        return &it->second;
    const std::string lowered = Lower(name);
    // Keys are ordered by exact spelling, so ignoring case takes a full scan. Among keys that
    // differ only in case the first in order wins: "Fire" before "fire".
    for (const auto& [key, preset] : presets) {
        if (Lower(key) == lowered)
            return &preset;
    }
    return nullptr;
}

void ColorGradientPresets::Register(std::string_view name, const ColorGradientPreset& preset) {
    (*Presets())[std::string(name)] = preset;
}

void ColorGradientPresets::Reset() {
    // Uses Storage, since Presets would load the file just to drop it.
    Storage().reset();
}

}  // namespace engine::ui
