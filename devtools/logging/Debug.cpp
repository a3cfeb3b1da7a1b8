/*
 * Sends each message to the engine's log and, from the main thread, on to the scene's DebugFile if
 * there is one. The file is found lazily and remembered until the singletons are reset.
 * Debug-level text takes a separate path through WriteDebug, which never reaches the file.
 */
#include "devtools/logging/Debug.h"

#include <atomic>

#include "devtools/logging/DebugFile.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"
#include "engine/util/MainThreadQueue.h"

namespace {

// The file is looked up once, at the first message; a scene loaded later cannot add one.
struct DebugFileLookup {
    // Kept apart from the reference so that finding no file is remembered too.
    bool done = false;
    engine::Ref<DebugFile> file;
};

DebugFileLookup& Lookup() {
    static DebugFileLookup lookup;
    // The static initialiser registers the reset just once. After a reset, the next message
    // searches again.
    static const bool resetRegistered = [] {
        engine::SingletonRegistry::AddReset([] { lookup = DebugFileLookup{}; });
        return true;
    }();
    (void)resetRegistered;
    return lookup;
}

DebugFile* TheDebugFile() {
    DebugFileLookup& lookup = Lookup();
    if (!lookup.done) {
        // Set before the search, so a message logged during it cannot start another.
        lookup.done = true;
        if (engine::World* world = engine::World::TryGet()) {
            lookup.file = world->FindObjectOfType<DebugFile>();
        }
    }
    return lookup.file.Get();
}

std::atomic<bool>& DebugLevel() {
    static std::atomic<bool> enabled{false};
    return enabled;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix just compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void Debug::Write(Level level, std::string_view text) {
    // Dropped before both logs, and only at error level; the same text as a warning goes through.
    if (level == Level::Error && StartsWith(text, kSortingOverflow)) {
        return;
    }
    DebugFile::LogType fileLevel = DebugFile::LogType::Log;
    switch (level) {
        case Level::Info:
            engine::Log::Info(text);
            break;
        case Level::Warning:
            engine::Log::Warning(text);
            fileLevel = DebugFile::LogType::LogWarning;
            break;
        case Level::Error:
            engine::Log::Error(text);
            fileLevel = DebugFile::LogType::LogError;
            break;
    }
    // The file and the scene belong to the main thread; other threads reach the engine's log
    // only.
    if (!engine::MainThread::IsMainThread()) {
        return;
    }
    if (DebugFile* file = TheDebugFile()) {
        file->Log(text, fileLevel);
    }
}

void Debug::SetDebugLevelEnabled(bool enabled) {
    DebugLevel().store(enabled);
}

bool Debug::DebugLevelEnabled() {
    // Relaxed order is enough, as the flag guards no other data.
    return DebugLevel().load(std::memory_order_relaxed);
}

void Debug::WriteDebug(std::string_view text) {
    engine::Log::Write(engine::LogType::Log, std::string("[Debug] ").append(text));
}
