#pragma once

#include <string_view>

// The version of the running app, written into every save; a save written by another version
// marks an app update. It is the project version of CMakeLists.txt, its one place.
extern const std::string_view kApplicationVersion;
