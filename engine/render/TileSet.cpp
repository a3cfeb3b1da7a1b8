/*
 * Loads tile sets from JSON on first request and turns tile ids into sprite definitions. Get looks
 * in the store, and on a miss reads the file and passes the result through Register, which also
 * raises the generation count. SpriteFor then goes from id to sprite name to the sprite library on
 * each call, so it keeps no sprite pointers of its own.
 */
#include "engine/render/TileSet.h"

#include <set>

#include "engine/reflect/JsonText.h"
#include "engine/render/ContentValues.h"
#include "engine/render/DefinitionStore.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

DefinitionStore<TileSet>& Sets() {
    static DefinitionStore<TileSet> sets;
    return sets;
}

// Returns a usable set whatever happens: it has its name, and whatever could not be read keeps its
// default.
TileSet ReadTileSet(std::string_view name) {
    TileSet set;
    set.name = std::string(name);
    const auto path = ContentFolder::Path() / "sprites" / "tilesets" / (set.name + ".json");
    std::string text;
    if (!ReadTextFile(path, text)) {
        Log::Error("Tile set '" + set.name + "' has no file " + path.string() + "; its tiles stay empty");
        return set;
    }
    std::string error;
    const auto json = ParseJsonText(text, &error);
    if (!json || !json->is_object()) {
        Log::Error("Tile set file " + path.string() + " is not a JSON object: " + error);
        return set;
    }
    if (json->contains("cellSize") && !ReadContentVector2((*json)["cellSize"], set.cellSize))
        Log::Error("Tile set '" + set.name + "': unusable cellSize; 1 x 1 kept");
    if (const auto tiles = json->find("tiles"); tiles != json->end() && tiles->is_object()) {
        for (const auto& [id, sprite] : tiles->items()) {
            char* end = nullptr;
            const long number = std::strtol(id.c_str(), &end, 10);
            // The whole key has to be a number: "12" is accepted, while "12a" stops at the "a" and
            // is skipped. Only the bad entry is lost.
            if (end == id.c_str() || *end != '\0' || !sprite.is_string() || number == 0) {
                Log::Error("Tile set '" + set.name + "': tile \"" + id +
                           "\" skipped (ids are non-zero numbers, "
                           "values sprite names)");
                continue;
            }
            // Keys such as "1" and "01" give the same id, and the one visited last wins.
            set.spriteByTile[static_cast<int>(number)] = sprite.get<std::string>();
        }
    }
    return set;
}

}  // namespace

const SpriteDefinition* TileSet::SpriteFor(int tileId) const {
    if (tileId == 0)
        return nullptr;
    const auto found = spriteByTile.find(tileId);
    if (found == spriteByTile.end()) {
        // Shared by all sets and keyed by set name and id, so a missing tile that is drawn every
        // frame warns once.
        static std::set<std::pair<std::string, int>> reported;
        if (reported.emplace(name, tileId).second)
            Log::Warning("Tile set '" + name + "' has no tile " + std::to_string(tileId));
        return nullptr;
    }
    return SpriteLibrary::Find(found->second);
}

const TileSet& TileSetLibrary::Get(std::string_view name) {
    if (const TileSet* found = Sets().Find(name))
        return *found;
    // The empty set from a failed read is registered as well, so the error is not repeated on each
    // request.
    return Register(ReadTileSet(name));
}

namespace {
std::uint64_t tileSetRegistrations = 0;
}

// TilemapRenderer puts this count among its draw inputs beside the set's address, as the address
// alone would not show that the tiles changed.
std::uint64_t TileSetLibrary::Generation() {
    return tileSetRegistrations;
}

const TileSet& TileSetLibrary::Register(TileSet tileSet) {
    ++tileSetRegistrations;
    return Sets().Put(std::move(tileSet));
}

}  // namespace engine
