/*
 * Reads and writes whole JSON files. Reading checks size, syntax and top-level type in that order,
 * and content that fails a check is renamed out of the way before nothing is returned.
 */
#include "platform/JsonFile.h"

#include <string>
#include <system_error>

#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace platform {
namespace {
void MoveAside(const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code error;
    // The error_code overload keeps a failed rename from throwing; it is added to the warning
    // instead. An earlier file of the same .corrupt name is replaced, so only the latest is kept.
    std::filesystem::rename(path, aside, error);
    engine::Log::Warning("Services: " + path.filename().string() + " " + reason + "; moved aside to " +
                         aside.filename().string() + (error ? " (failed: " + error.message() + ")" : ""));
}
}  // namespace

std::optional<engine::Json> ReadJsonObjectFile(const std::filesystem::path& path) {
    std::string text;
    bool tooLarge = false;
    if (!engine::FileExists(path) || !engine::ReadTextFileUpTo(path, kMaxJsonFileBytes, text, &tooLarge)) {
        // A missing file or another read failure leaves tooLarge false, so the file stays where it
        // is.
        if (tooLarge)
            MoveAside(path, "is larger than " + std::to_string(kMaxJsonFileBytes) + " bytes");
        return std::nullopt;
    }
    std::string parseError;
    std::optional<engine::Json> json = engine::ParseJsonText(text, &parseError);
    if (!json) {
        MoveAside(path, "is not JSON (" + parseError + ")");
        return std::nullopt;
    }
    if (!json->is_object()) {
        MoveAside(path, "does not hold a JSON object");
        return std::nullopt;
    }
    return json;
}

bool WriteJsonFile(const std::filesystem::path& path, const engine::Json& json) {
    return engine::WriteTextFileAtomic(path, engine::DumpMembersPerLine(json) + "\n");
}

}  // namespace platform
