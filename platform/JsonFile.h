#pragma once

#include <filesystem>
#include <optional>

#include "engine/reflect/Json.h"

namespace platform {

// The local services keep their state as small JSON files. A missing file reads as nothing,
// quietly; one that is not a JSON object is logged and moved aside to NAME.corrupt, so a later
// write cannot destroy what a person may still want to recover.
std::optional<engine::Json> ReadJsonObjectFile(const std::filesystem::path& path);

// Pretty-printed, replaced atomically. False (logged by the file layer) on failure.
bool WriteJsonFile(const std::filesystem::path& path, const engine::Json& json);

}  // namespace platform
