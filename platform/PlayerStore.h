#pragma once

#include <filesystem>
#include <string>

#include "engine/reflect/Json.h"

namespace platform {

// One JSON file of per-player objects, {"players": {"<player id>": {...}}}: what a server would
// keep for each account, here kept on disk so it survives a restart. Read once when made;
// written after every change.
class PlayerStore {
public:
    explicit PlayerStore(std::filesystem::path path);

    // The player's object, created empty on first use.
    engine::Json& For(const std::string& playerId);
    bool Save() const;

private:
    std::filesystem::path path_;
    engine::Json root_;
};

}  // namespace platform
