#include "foundation/save/ApplicationVersion.h"

// Defined for this file only by the build, so that a new version recompiles nothing else.
#ifndef HOPLIN_APP_VERSION
#error "HOPLIN_APP_VERSION is set for this file by CMakeLists.txt"
#endif

const std::string_view kApplicationVersion = HOPLIN_APP_VERSION;
