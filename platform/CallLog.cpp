/*
 * Keeps a list of text entries behind one mutex, which each method holds for its whole body.
 * Entries() returns a copy, so the caller can walk it without the lock while other threads go on
 * recording.
 */
#include "platform/CallLog.h"

#include <algorithm>

namespace platform {

void CallLog::Record(std::string entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

std::vector<std::string> CallLog::Entries() const {
    const std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t CallLog::Count(std::string_view prefix) const {
    const std::lock_guard lock(mutex_);
    // Matches plain text, not whole words: "Load" also counts "LoadRewarded unit=...". An empty
    // prefix counts every entry.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [prefix](const std::string& e) { return std::string_view(e).starts_with(prefix); }));
}

bool CallLog::Contains(std::string_view fragment) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [fragment](const std::string& e) { return e.find(fragment) != std::string::npos; });
}

void CallLog::Clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace platform
