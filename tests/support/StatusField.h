#pragma once

#include <string>

namespace engine::test {

// The value of one "key=value" field of the headless status line; empty when it has none.
inline std::string StatusField(const std::string& status, const std::string& key) {
    const std::string prefix = " " + key + "=";
    const auto start = status.find(prefix);
    if (start == std::string::npos)
        return {};
    const auto from = start + prefix.size();
    return status.substr(from, status.find(' ', from) - from);
}

}  // namespace engine::test
