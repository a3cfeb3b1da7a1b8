#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}

// The logging facade of all game code. Each message goes to the engine's log at the same level
// and then, when the scene held a DebugFile at the first message, into the rolling on-device
// log file. Never fails.
class Debug {
public:
    // An error the renderer reports every frame once it is over budget; it would flood the log.
    static constexpr std::string_view kSortingOverflow = "Number of renderers and sorting groups handled";

    template <class T>
    static void Log(const T& message) {
        Write(Level::Info, ToText(message));
    }
    // Per-frame detail (an enemy's every attack and state change): written to the engine's log
    // only while the debug level is on, and never into the on-device file, whose few lines
    // belong to what a maintainer must see.
    template <class T>
    static void LogDebug(const T& message) {
        if (DebugLevelEnabled()) {
            WriteDebug(ToText(message));
        }
    }
    // Off by default; the command line's --log-debug turns it on.
    static void SetDebugLevelEnabled(bool enabled);
    static bool DebugLevelEnabled();

    template <class T>
    static void LogWarning(const T& message) {
        Write(Level::Warning, ToText(message));
    }
    template <class T>
    static void LogError(const T& message) {
        Write(Level::Error, ToText(message));
    }

    // The context object has no place in the engine's log; these forms exist for symmetry.
    template <class T>
    static void Log(const T& message, const engine::Object* /*context*/) {
        Log(message);
    }
    template <class T>
    static void LogWarning(const T& message, const engine::Object* /*context*/) {
        LogWarning(message);
    }
    template <class T>
    static void LogError(const T& message, const engine::Object* /*context*/) {
        LogError(message);
    }

    static void DrawRay(const engine::Vector3& /*start*/, const engine::Vector3& /*direction*/,
                        const engine::Color& /*color*/ = {}, float /*durationSeconds*/ = 0.0f) {}

private:
    enum class Level { Info, Warning, Error };

    static void Write(Level level, std::string_view text);
    static void WriteDebug(std::string_view text);

    template <class T>
    static std::string ToText(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream text;
            text << message;
            return text.str();
        }
    }
};
