#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "engine/reflect/Json.h"

namespace platform {

// Far above what the services ever write.
inline constexpr std::size_t kMaxJsonFileBytes = 8 * 1024 * 1024;

// The local services keep their state as small JSON files. A missing file reads as nothing,
// quietly; one that is not a JSON object, nests too deep or is larger than kMaxJsonFileBytes is
// logged and moved aside to NAME.corrupt, so a later write cannot destroy what a person may
// still want to recover.
std::optional<engine::Json> ReadJsonObjectFile(const std::filesystem::path& path);

// One top-level member per line (see DumpMembersPerLine), replaced atomically. False (logged by
// the file layer) on failure.
bool WriteJsonFile(const std::filesystem::path& path, const engine::Json& json);

}  // namespace platform
