#pragma once

#include <string_view>

// Keeps the logging facade out of the template header.
void LogSingletonDataAssetWarning(std::string_view message);
