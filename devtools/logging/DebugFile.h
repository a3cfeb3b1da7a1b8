#pragma once

#include <string>
#include <string_view>

#include "devtools/logging/RollingLogText.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/EnumNames.h"

// The rolling on-device log file "Debug.dat" in the data folder: one line per message line,
// only the newest lines kept, continued across runs. The file is read once, at the first
// message; lines are kept in memory and the file is written at most once a frame (in
// LateUpdate), and when the component is disabled, destroyed or the application pauses or
// quits. A crash loses at most the lines of its last frame.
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

    void LateUpdate() override { Save(); }
    void OnDisable() override { Save(); }
    void OnDestroy() override { Save(); }
    void OnApplicationPause(bool paused) override {
        if (paused) {
            Save();
        }
    }
    void OnApplicationQuit() override { Save(); }

    static std::string FilePath();

private:
    void Save();

    RollingLines lines_;
    bool loaded_ = false;
    bool unsaved_ = false;
};
