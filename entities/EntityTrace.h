#pragma once

#include <sstream>
#include <string_view>

// The entities' per-frame chase and turn lines. They are debug output: they go to the engine's
// log only while a developer switches them on, never into the rolling on-device log file, and
// cost nothing (no text is built) while off.
class EntityTrace {
public:
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

    template <class... Parts>
    static void Write(const Parts&... parts) {
        if (!enabled_)
            return;
        std::ostringstream text;
        ((text << parts), ...);
        Emit(text.str());
    }

private:
    static void Emit(std::string_view text);
    static inline bool enabled_ = false;
};
