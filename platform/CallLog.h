#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a stand-in was asked to do, one line a call ("LoadRewarded unit=..."), so tests can check
// the calls the game made and their order. Any thread may record.
class CallLog {
public:
    void Record(std::string entry);
    std::vector<std::string> Entries() const;
    // Entries that start with the prefix, e.g. "SignInAnonymously".
    std::size_t Count(std::string_view prefix) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

}  // namespace platform
