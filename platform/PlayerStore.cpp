/*
 * Loads the whole player file into memory, hands out references into it and writes it all back on
 * Save. Changes made through For reach the disk only when the caller saves.
 */
#include "platform/PlayerStore.h"

#include "engine/util/Log.h"
#include "platform/JsonFile.h"

namespace platform {

PlayerStore::PlayerStore(std::filesystem::path path)
    : path_(std::move(path)), root_(ReadJsonObjectFile(path_).value_or(engine::Json::object())) {
    // Establishes what For relies on: "players" exists and is an object, even if the file was
    // absent or held something else there.
    if (!root_.contains("players") || !root_["players"].is_object())
        root_["players"] = engine::Json::object();
}

engine::Json& PlayerStore::For(const std::string& playerId) {
    engine::Json& player = root_["players"][playerId];
    // A new key starts as null, so this covers both a first use and a stored value of the wrong
    // type.
    if (!player.is_object())
        player = engine::Json::object();
    return player;
}

bool PlayerStore::Save() const {
    return WriteJsonFile(path_, root_);
}

}  // namespace platform
