/*
 * Turns each message into a time-stamped, level-tagged entry in memory and writes the kept lines
 * back as one text. Log fills lines_ and raises unsaved_; Save writes only while that flag is up.
 * The old file is read by the first Log call that gets past the enabled check, so a run that logs
 * nothing neither reads nor rewrites it.
 */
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

}  // namespace

std::string DebugFile::FilePath() {
    return engine::DataFolder::PathString() + "/" + std::string(kFileName);
}

void DebugFile::Log(std::string_view message, LogType level) {
    if (!Enabled()) {
        return;
    }
    if (!loaded_) {
        // Raised before the read, so a missing file is tried once and not at every message.
        loaded_ = true;
        std::string existing;
        if (engine::ReadTextFile(FilePath(), existing)) {
            lines_.Load(existing);
        }
    }
    const std::string entry = LocalDateTime() + std::string(Separator(level)) + std::string(message);
    // A limit of 0 or less counts as 1, so the newest line survives.
    lines_.Append(entry, static_cast<std::size_t>(std::max(_maxMessages, 1)));
    unsaved_ = true;
}

void DebugFile::Save() {
    if (!unsaved_) {
        return;
    }
    // Lowered before the write, so a failed write is retried after the next message and not every
    // frame.
    unsaved_ = false;
    // By replacement, so a full disk leaves the earlier lines in place rather than an empty file.
    if (!engine::WriteTextFileAtomic(FilePath(), lines_.Text(), engine::WriteDurability::Unsynced)) {
        engine::Log::Info("DebugFile - cannot write " + FilePath());
    }
}
