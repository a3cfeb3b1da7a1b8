#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Levels a message can carry. Error, Exception and Assert share the highest severity.
enum class LogType { Log, Warning, Error, Exception, Assert };

// The word that prefixes an echoed message of this level, e.g. "Warning".
std::string_view LogTypeName(LogType type);

using LogCallback = std::function<void(std::string_view text, std::string_view stack, LogType type)>;

// The engine's log. Messages are echoed to standard error and handed to every registered
// callback; the game's logging facade and the on-device log file hang off those callbacks.
//
// Any thread may log. Callbacks are delivered one message at a time (never concurrently), on
// the thread that logged, while the log's lock is held: a callback must not wait for another
// thread that logs. A message logged from inside a callback is written to standard error only,
// so a callback that logs cannot recurse.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogType type, std::string_view text, std::string_view stack = {});

    // Returns an id for RemoveCallback; ids are never reused. Once RemoveCallback returns on one
    // thread, the callback is not called again by any other thread.
    static int AddCallback(LogCallback callback);
    static void RemoveCallback(int id);

    // On by default. Nested messages (logged from a callback) ignore both settings, so they are
    // never lost silently.
    static void SetEchoToStderr(bool echo);
    static void SetMinimumEchoLevel(LogType level);
};

}  // namespace engine
