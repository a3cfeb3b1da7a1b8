#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Keys and ids the services accept: 1 to maxLength letters, digits, '-' or '_'.
bool IsServiceIdentifier(std::string_view text, std::size_t maxLength);

}  // namespace platform
