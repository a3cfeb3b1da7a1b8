/*
 * Compares against explicit ASCII ranges, so the locale has no influence and accented letters
 * fail; empty text fails whatever the limit.
 */
#include "platform/Identifiers.h"

#include <algorithm>

namespace platform {

bool IsServiceIdentifier(std::string_view text, std::size_t maxLength) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    };
    return !text.empty() && text.size() <= maxLength && std::all_of(text.begin(), text.end(), allowed);
}

}  // namespace platform
