#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/EnumNames.h"

// The rolling on-device log file "Debug.dat" in the data folder: one line per message line,
// only the newest lines kept, continued across runs.
class DebugFile : public engine::Component {
    HOPLIN_COMPONENT(DebugFile)
public:
    // The level a line carries.
    enum class LogType : int {
        Log = 0,
        LogWarning = 1,
        LogError = 2,
        LogException = 3,
    };
    HOPLIN_NESTED_ENUM(LogType, Log, LogWarning, LogError, LogException)

    static constexpr std::string_view kFileName = "Debug.dat";

    // The line limit of the file.
    int _maxMessages = 15;

    template <class V>
    void Fields(V& v) {
        v("_maxMessages", _maxMessages);
    }

    // Appends the message at the level, dropping the oldest lines beyond the limit. A disabled
    // component drops the message.
    void Log(std::string_view message, LogType level);

    static std::string FilePath();
};
