#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/Json.h"

namespace engine {

// Clips and controllers of content/animations/*.json, loaded on first use. A file holds
// {"clips": {"Name": clip, ...}, "controllers": {"Name": controller, ...}}.
//
// clip: {"length": s, "loop": bool,
//        "tracks": [{"path": "Body", "property": P, "interpolation": "linear"|"step"|"smooth",
//                    "keys": [{"t": s, "v": value}, ...]}],
//        "events": [{"time": s, "function": "Name", "argument": bool|int|float|string}]}
//   P is "localPosition", "localScale" (values [x, y(, z)]), "localPosition.x" and the like
//   (a number), "rotationZ" (degrees), "color" ("#RRGGBB(AA)" or [r, g, b(, a)]), "color.a",
//   "sprite" (a sprite name) or "active" (bool).
// controller: {"parameters": [{"name", "type": "float"|"int"|"bool"|"trigger", "default"}],
//              "defaultState": "Idle",
//              "states": [{"name", "clip", "speed", "speedParameter"}],
//              "transitions": [{"from" ("Any" for any state), "to", "hasExitTime", "exitTime",
//                               "conditions": [{"parameter", "mode": "if"|"ifNot"|"greater"|
//                                               "less"|"equals"|"notEqual", "threshold"}]}]}
// Definitions stay at one address for the run.
class AnimationLibrary {
public:
    // Null when unknown (logged once per name).
    static const AnimationClip* FindClip(std::string_view name);
    static const AnimatorController* FindController(std::string_view name);
    static const AnimationClip& Register(AnimationClip clip);
    static const AnimatorController& Register(AnimatorController controller);
    // Reads one file's text; returns the number of clips and controllers read.
    static int LoadText(std::string_view text, std::string_view origin);
    static AnimationClip ClipFromJson(std::string_view name, const Json& json, std::string_view origin);
    static AnimatorController ControllerFromJson(std::string_view name, const Json& json,
                                                 std::string_view origin);
};

}  // namespace engine
