#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

struct SpriteDefinition;

// Tile ids to sprite names, from content/sprites/tilesets/NAME.json:
//   {"cellSize": [1, 1], "tiles": {"1": "FloorDay", "2": "WallDay"}}
// Sets meant to replace each other (day and night) use the same ids. Id 0 is always empty.
struct TileSet {
    std::string name;
    Vector2 cellSize{1.0f, 1.0f};
    std::map<int, std::string> spriteByTile;

    // Null for empty and unknown ids (unknown ids and sprites are logged once).
    const SpriteDefinition* SpriteFor(int tileId) const;
};

class TileSetLibrary {
public:
    // An unknown set logs and yields an empty set of that name.
    static const TileSet& Get(std::string_view name);
    static const TileSet& Register(TileSet tileSet);
    // Grows with every registration (a set's tiles may change in place).
    static std::uint64_t Generation();
};

}  // namespace engine
