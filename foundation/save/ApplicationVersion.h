#pragma once

#include <string_view>

// The version of the running app, written into every save. A save written by another version
// marks an app update. Keep it equal to the project version.
inline constexpr std::string_view kApplicationVersion = "0.1.0";
