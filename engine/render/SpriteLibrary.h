#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"
#include "engine/render/SpriteDefinition.h"

namespace engine {

// Every sprite of content/sprites/*.json, loaded on first use. A file holds
// {"sprites": {"Name": {...}, ...}}; a definition's keys (all optional):
//   "shape": "rect" | "roundedRect" | "circle" | "ellipse" | "polygon" | "capsule" | "image"
//   "size": [w, h]   "pivot": [x, y]   "color": "#RRGGBB" | "#RRGGBBAA" | [r, g, b, a]
//   "cornerRadius": r   "points": [[x, y], ...]   "outlineColor", "outlineWidth"
//   "image": "sprites/images/x.png"   "imageRect": [x, y, w, h]   "pixelsPerUnit": 100
//   "border": [left, bottom, right, top]
// Definitions stay at one address for the run (re-registering a name updates it in place).
class SpriteLibrary {
public:
    // Null when unknown (logged once per name).
    static const SpriteDefinition* Find(std::string_view name);
    static const SpriteDefinition& Register(SpriteDefinition definition);
    // Changes with every registration, so a failed look-up need not be repeated until then.
    static std::uint64_t Generation();
    // Reads one file's text; errors name `origin`. Returns the number of sprites read.
    static int LoadText(std::string_view text, std::string_view origin);
    static SpriteDefinition FromJson(std::string_view name, const Json& json, std::string_view origin);
};

}  // namespace engine
