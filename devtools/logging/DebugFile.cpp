#include "devtools/logging/DebugFile.h"

#include <algorithm>
#include <cstddef>
#include <ctime>

#include "devtools/logging/RollingLogText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"
#include "engine/util/WallClock.h"

HOPLIN_REGISTER_COMPONENT(DebugFile);

namespace {

std::string_view Separator(DebugFile::LogType level) {
    switch (level) {
        case DebugFile::LogType::LogWarning:
            return " - LogWarning: ";
        case DebugFile::LogType::LogError:
            return " - LogError: ";
        case DebugFile::LogType::LogException:
            return " - LogException: ";
        case DebugFile::LogType::Log:
            break;
    }
    return " - Log: ";
}

std::string LocalDateTime() {
    const std::tm local = engine::WallClock::LocalNow();
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

bool EnsureFileExists(const std::string& path) {
    if (!engine::FileExists(path)) {
        engine::WriteTextFile(path, "");
    }
    return engine::FileExists(path);
}

}  // namespace

std::string DebugFile::FilePath() {
    return engine::DataFolder::PathString() + "/" + std::string(kFileName);
}

void DebugFile::Log(std::string_view message, LogType level) {
    if (!Enabled()) {
        return;
    }
    const std::string path = FilePath();
    if (!EnsureFileExists(path)) {
        engine::Log::Info("DebugFile - File does not exist!");
        return;
    }
    std::string existing;
    engine::ReadTextFile(path, existing);
    const std::string entry = LocalDateTime() + std::string(Separator(level)) + std::string(message);
    const std::size_t maxLines = static_cast<std::size_t>(std::max(_maxMessages, 1));
    engine::WriteTextFile(path, AppendKeepingNewestLines(existing, entry, maxLines));
}
