/*
 * Registers a log callback on construction that copies incoming messages into a vector, which the
 * query methods then search. Messages arrive on whichever thread logged, so the callback and the
 * readers share one mutex.
 */
#include "engine/util/LogCapture.h"

#include <algorithm>

namespace engine {

// callbackId_ is declared last, so the mutex and the vector already exist when the first message
// arrives.
LogCapture::LogCapture()
    : callbackId_(Log::AddCallback([this](std::string_view text, std::string_view stack, LogType type) {
          const std::lock_guard lock(mutex_);
          messages_.push_back({type, std::string(text), std::string(stack)});
      })) {}

LogCapture::~LogCapture() {
    // Must come before the members are destroyed: the callback uses them through this.
    Log::RemoveCallback(callbackId_);
}

std::vector<LoggedMessage> LogCapture::Messages() const {
    const std::lock_guard lock(mutex_);
    return messages_;
}

std::size_t LogCapture::Count(LogType type) const {
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(messages_.begin(), messages_.end(),
                                                  [type](const LoggedMessage& m) { return m.type == type; }));
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(messages_.begin(), messages_.end(), [&](const LoggedMessage& m) {
        return m.type == type && m.text.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace engine
