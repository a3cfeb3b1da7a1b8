#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Log.h"

namespace engine {

struct LoggedMessage {
    LogType type;
    std::string text;
    std::string stack;
};

// Records every message logged, from any thread, while it lives; for tests that check what was
// reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LoggedMessage> Messages() const;
    std::size_t Count(LogType type) const;
    // True if a message of this type contains the fragment.
    bool Contains(LogType type, std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LoggedMessage> messages_;
    int callbackId_;
};

}  // namespace engine
