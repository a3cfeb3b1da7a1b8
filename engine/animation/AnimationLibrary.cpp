/*
 * Keeps one process-wide set of animation clips and controllers, filled from the JSON files in the
 * content's animations folder on first use. Lookups and Register both trigger that load, so file
 * content goes in before anything registered from code. LoadText parses one document and passes
 * its clips, then its controllers, through the JSON readers to Register. Unusable tracks, keys,
 * events and transitions are logged and dropped while the rest of their clip or controller is
 * kept.
 */
#include "engine/animation/AnimationLibrary.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/reflect/JsonText.h"
#include "engine/render/ContentValues.h"
#include "engine/render/DefinitionStore.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

struct Library {
    DefinitionStore<AnimationClip> clips;
    DefinitionStore<AnimatorController> controllers;
    // Entries of the form "clip:Run" for names already warned about; the kind keeps a clip and a
    // controller of the same name apart.
    std::set<std::string, std::less<>> reportedMissing;
    bool contentLoaded = false;
};

Library& Lib() {
    // Built on the first call, so the library can be used from other static initialisers whatever
    // their order.
    static Library library;
    return library;
}

void LoadContent() {
    Library& lib = Lib();
    if (lib.contentLoaded)
        return;
    // Set before any file is read: LoadText registers through Register, which calls LoadContent
    // again, and the flag ends those nested calls at once. Set after the loop, it would let the
    // load recurse without end.
    lib.contentLoaded = true;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code passed in, a missing folder gives an empty range instead of an
    // exception, and the library simply starts without content.
    for (const auto& entry :
         std::filesystem::directory_iterator(ContentFolder::Path() / "animations", error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the files register in the same order on every
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string text;
        if (ReadTextFile(file, text))
            AnimationLibrary::LoadText(text, file.string());
    }
}

template <class T>
const T* Lookup(const DefinitionStore<T>& store, std::string_view name, const char* kind) {
    LoadContent();
    if (const T* found = store.Find(name))
        return found;
    // The second member tells whether the entry was new, so a lookup repeated every frame warns
    // once. An empty name returns null without a warning. A name registered after its warning is
    // still found, because the store is searched first.
    if (!name.empty() && Lib().reportedMissing.emplace(std::string(kind) + ":" + std::string(name)).second)
        Log::Warning(std::string("Unknown animation ") + kind + " '" + std::string(name) + "'");
    return nullptr;
}

// What a property text stands for: the property and the mask of the values it writes.
struct PropertyName {
    AnimatedProperty property;
    std::uint8_t components;
};

bool ParseProperty(const std::string& text, PropertyName& out) {
    // Bit n of a mask stands for values[n], so "color.b" with 0x4 writes values[2]. The sprite
    // mask is 0 because its keys carry text and no numbers.
    static const std::map<std::string, PropertyName, std::less<>> names = {
        {"localPosition", {AnimatedProperty::LocalPosition, 0x7}},
        {"localPosition.x", {AnimatedProperty::LocalPosition, 0x1}},
        {"localPosition.y", {AnimatedProperty::LocalPosition, 0x2}},
        {"localPosition.z", {AnimatedProperty::LocalPosition, 0x4}},
        {"localScale", {AnimatedProperty::LocalScale, 0x7}},
        {"localScale.x", {AnimatedProperty::LocalScale, 0x1}},
        {"localScale.y", {AnimatedProperty::LocalScale, 0x2}},
        {"localScale.z", {AnimatedProperty::LocalScale, 0x4}},
        {"rotationZ", {AnimatedProperty::RotationZ, 0x1}},
        {"color", {AnimatedProperty::Color, 0xf}},
        {"color.r", {AnimatedProperty::Color, 0x1}},
        {"color.g", {AnimatedProperty::Color, 0x2}},
        {"color.b", {AnimatedProperty::Color, 0x4}},
        {"color.a", {AnimatedProperty::Color, 0x8}},
        {"sprite", {AnimatedProperty::Sprite, 0x0}},
        {"active", {AnimatedProperty::Active, 0x1}},
    };
    const auto found = names.find(text);
    if (found == names.end())
        return false;
    out = found->second;
    return true;
}

// Index of the lowest set bit among the four, such as 2 for 0x4; an empty mask gives 0.
int FirstComponent(std::uint8_t mask) {
    for (int c = 0; c < 4; ++c) {
        if (mask & (1u << c))
            return c;
    }
    return 0;
}

// Reads one key's value in the form its property needs. Sprites and flags demand the exact JSON
// type, while full colours and vectors fill several values. Single components leave the switch and
// share the read at the end. On false the key may be partly filled, so the caller must discard it.
bool ReadKeyValue(const Json& json, const PropertyName& name, AnimationKey& key) {
    switch (name.property) {
        case AnimatedProperty::Sprite:
            if (!json.is_string())
                return false;
            key.text = json.get<std::string>();
            return true;
        case AnimatedProperty::Active:
            if (!json.is_boolean())
                return false;
            key.values[0] = json.get<bool>() ? 1.0f : 0.0f;
            return true;
        case AnimatedProperty::Color:
            if (name.components == 0xf) {
                Color c;
                if (!ReadContentColor(json, c))
                    return false;
                key.values = {c.r, c.g, c.b, c.a};
                return true;
            }
            break;
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale:
            if (name.components == 0x7) {
                if (!json.is_array() || json.size() < 2 || json.size() > 3)
                    return false;
                for (size_t i = 0; i < json.size(); ++i) {
                    if (!ReadContentFloat(json[i], key.values[i]))
                        return false;
                }
                // With two numbers z is still filled in: [2, 3] becomes 2, 3, 1 for a scale and 2,
                // 3, 0 for a position.
                if (json.size() == 2)  // a 2D key leaves z alone
                    key.values[2] = name.property == AnimatedProperty::LocalScale ? 1.0f : 0.0f;
                return true;
            }
            break;
        case AnimatedProperty::RotationZ:
            break;
    }
    // The number goes into the slot its mask names, not into the first one: a "color.a" key of 0.5
    // sets values[3]. That keeps the values lined up with the mask when the track is applied.
    return ReadContentFloat(json, key.values[static_cast<size_t>(FirstComponent(name.components))]);
}

// Turns one JSON track into keys in time order. ok stays false on every early return, and the
// returned track is meant for use only when it is true.
AnimationTrack ReadTrack(const Json& json, const std::string& where, bool& ok) {
    AnimationTrack track;
    ok = false;
    if (!json.is_object()) {
        Log::Error(where + ": a track is not an object; skipped");
        return track;
    }
    track.path = json.value("path", std::string());
    PropertyName name{};
    if (!ParseProperty(json.value("property", std::string()), name)) {
        Log::Error(where + ": unknown track property '" + json.value("property", std::string()) +
                   "'; skipped");
        return track;
    }
    track.property = name.property;
    track.components = name.components;
    // Text other than "step" or "smooth" means linear, without a message.
    const std::string interpolation = json.value("interpolation", std::string("linear"));
    track.interpolation = interpolation == "step"     ? KeyInterpolation::Step
                          : interpolation == "smooth" ? KeyInterpolation::Smooth
                                                      : KeyInterpolation::Linear;
    // Sprites and flags only ever switch.
    if (name.property == AnimatedProperty::Sprite || name.property == AnimatedProperty::Active)
        track.interpolation = KeyInterpolation::Step;
    for (const Json& k : json.value("keys", Json::array())) {
        AnimationKey key;
        // The short names "t" and "v" win over "time" and "value" when both are present. A key
        // without a time sits at 0; one without a value passes null on to ReadKeyValue.
        const Json time = k.contains("t") ? k["t"] : k.value("time", Json(0.0f));
        const Json value = k.contains("v") ? k["v"] : k.value("value", Json());
        if (!ReadContentFloat(time, key.time) || !ReadKeyValue(value, name, key)) {
            Log::Error(where + ": a key of '" + json.value("property", std::string()) +
                       "' is unusable; skipped");
            continue;
        }
        track.keys.push_back(std::move(key));
    }
    // Sampling searches the keys by halves and needs them in time order. The stable sort keeps
    // keys of equal time as written, which allows a jump: with two keys at 1, the track runs
    // towards the first and takes the second from 1 onwards.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    // A track that lost all its keys is refused, so ClipFromJson can take the last key of an
    // accepted track without checking.
    ok = !track.keys.empty();
    return track;
}

AnimatorParameterType ReadParameterType(const std::string& text) {
    if (text == "int")
        return AnimatorParameterType::Int;
    if (text == "bool")
        return AnimatorParameterType::Bool;
    if (text == "trigger")
        return AnimatorParameterType::Trigger;
    // Unknown text ends here too, so a misspelt type becomes a float parameter without a message.
    return AnimatorParameterType::Float;
}

// Matches the exact spelling, case included. On an unknown mode out is left as it was and the
// caller decides what to drop.
bool ReadConditionMode(const std::string& text, ConditionMode& out) {
    static const std::map<std::string, ConditionMode, std::less<>> modes = {
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
        {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
    const auto found = modes.find(text);
    if (found == modes.end())
        return false;
    out = found->second;
    return true;
}

}  // namespace

// Builds a clip without registering it. Origin only serves the log messages, so they can name the
// source along with the clip.
AnimationClip AnimationLibrary::ClipFromJson(std::string_view name, const Json& json,
                                             std::string_view origin) {
    AnimationClip clip;
    clip.name = std::string(name);
    const std::string where = std::string(origin) + " clip '" + clip.name + "'";
    // The empty clip is still returned and LoadText registers it, so a lookup finds it by name,
    // with the default length of 1 second.
    if (!json.is_object()) {
        Log::Error(where + " is not an object; it animates nothing");
        return clip;
    }
    clip.loop = json.value("loop", false);
    float lastKey = 0.0f;
    for (const Json& t : json.value("tracks", Json::array())) {
        bool ok = false;
        AnimationTrack track = ReadTrack(t, where, ok);
        if (!ok)
            continue;
        // The last key is also the latest, since ReadTrack sorted them.
        lastKey = std::max(lastKey, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
    }
    for (const Json& e : json.value("events", Json::array())) {
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
            Log::Error(where + ": an event without \"function\"; skipped");
            continue;
        }
        AnimationEvent event;
        ReadContentFloat(e.value("time", Json(0.0f)), event.time);
        event.function = e["function"].get<std::string>();
        event.argument = MethodArgumentFromJson(e.value("argument", Json()));
        // Events count as well, so one placed after the last key still lies within the clip's
        // length.
        lastKey = std::max(lastKey, event.time);
        clip.events.push_back(std::move(event));
    }
    // Events at the same time keep the order in which they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // A given length can extend the clip but not cut it: with the last key at 2, a length of 3
    // gives 3 and a length of 1 gives 2.
    float length = lastKey;
    if (json.contains("length") && !ReadContentFloat(json["length"], length))
        Log::Error(where + ": unusable length; the last key's time is used");
    clip.length = std::max({length, lastKey, 0.0f});
    return clip;
}

// Builds a controller without registering it. Parameters and states are read before transitions,
// whose targets are checked against the states read so far.
AnimatorController AnimationLibrary::ControllerFromJson(std::string_view name, const Json& json,
                                                        std::string_view origin) {
    AnimatorController controller;
    controller.name = std::string(name);
    const std::string where = std::string(origin) + " controller '" + controller.name + "'";
    if (!json.is_object()) {
        Log::Error(where + " is not an object; it has no states");
        return controller;
    }
    for (const Json& p : json.value("parameters", Json::array())) {
        AnimatorParameterDefinition parameter;
        parameter.name = p.value("name", std::string());
        parameter.type = ReadParameterType(p.value("type", std::string("float")));
        // The JSON type of the default decides which field is set, whatever the declared type. A
        // number sets both numeric fields, so 2.7 gives 2.7 as float and 2 as int; a boolean sets
        // only the flag.
        const Json value = p.value("default", Json());
        if (value.is_boolean())
            parameter.defaultBool = value.get<bool>();
        else if (value.is_number()) {
            parameter.defaultFloat = value.get<float>();
            parameter.defaultInt = static_cast<int>(value.get<float>());
        }
        controller.parameters.push_back(std::move(parameter));
    }
    for (const Json& s : json.value("states", Json::array())) {
        AnimatorState state;
        state.name = s.value("name", std::string());
        state.clip = s.value("clip", std::string());
        state.speed = s.value("speed", 1.0f);
        state.speedParameter = s.value("speedParameter", std::string());
        controller.states.push_back(std::move(state));
    }
    controller.defaultState = json.value("defaultState", std::string());
    for (const Json& t : json.value("transitions", Json::array())) {
        AnimatorTransition transition;
        // A transition that names no source can start from any state.
        transition.from = t.value("from", std::string(AnimatorTransition::kAnyState));
        transition.to = t.value("to", std::string());
        transition.hasExitTime = t.value("hasExitTime", false);
        transition.exitTime = t.value("exitTime", 1.0f);
        transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
        // Only the target is checked against the states; the source name is taken as written. An
        // unusable transition is still read to its end, so each of its problems is logged before
        // it is dropped.
        bool usable = controller.FindState(transition.to) != nullptr;
        for (const Json& c : t.value("conditions", Json::array())) {
            AnimatorCondition condition;
            condition.parameter = c.value("parameter", std::string());
            condition.threshold = c.value("threshold", 0.0f);
            // A condition without a mode means "if". One unknown mode drops the whole transition,
            // because without that condition it could be taken too early.
            if (!ReadConditionMode(c.value("mode", std::string("if")), condition.mode)) {
                Log::Error(where + ": unknown condition mode '" + c.value("mode", std::string()) + "'");
                usable = false;
            }
            transition.conditions.push_back(std::move(condition));
        }
        // With neither of the two, nothing would say when the transition is to be taken.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            Log::Error(where + ": a transition to '" + transition.to +
                       "' has neither conditions nor exit time");
            usable = false;
        }
        if (!usable) {
            Log::Error(where + ": the transition from '" + transition.from + "' to '" + transition.to +
                       "' is skipped");
            continue;
        }
        controller.transitions.push_back(std::move(transition));
    }
    return controller;
}

// Returns how many clips and controllers were registered, counting those that came out empty; 0
// when the text is not a JSON object.
int AnimationLibrary::LoadText(std::string_view text, std::string_view origin) {
    std::string error;
    const auto json = ParseJsonText(text, &error);
    if (!json || !json->is_object()) {
        Log::Error(std::string(origin) + " is not a JSON object" + (error.empty() ? "" : ": " + error));
        return 0;
    }
    int count = 0;
    // Held in a variable because items() only refers to the object it is called on; calling it
    // directly on the temporary would leave the loop reading a destroyed one.
    const Json clips = json->value("clips", Json::object());
    for (const auto& [name, clip] : clips.items()) {
        Register(ClipFromJson(name, clip, origin));
        ++count;
    }
    const Json controllers = json->value("controllers", Json::object());
    for (const auto& [name, controller] : controllers.items()) {
        Register(ControllerFromJson(name, controller, origin));
        ++count;
    }
    return count;
}

// Null for an unknown name, so callers must check the result. The first lookup also pays for
// reading all the animation files.
const AnimationClip* AnimationLibrary::FindClip(std::string_view name) {
    return Lookup(Lib().clips, name, "clip");
}

const AnimatorController* AnimationLibrary::FindController(std::string_view name) {
    return Lookup(Lib().controllers, name, "controller");
}

const AnimationClip& AnimationLibrary::Register(AnimationClip clip) {
    // Puts the file content in first, so the order of files and code does not depend on which call
    // comes first. While the files themselves are loading this returns at once.
    LoadContent();
    return Lib().clips.Put(std::move(clip));
}

// The clip names of the states are not looked up here, so a controller can be registered before
// the clips it plays.
const AnimatorController& AnimationLibrary::Register(AnimatorController controller) {
    LoadContent();
    return Lib().controllers.Put(std::move(controller));
}

}  // namespace engine
