/*
 * Passes the message on unchanged to the debug log as a warning.
 */
#include "foundation/containers/SingletonDataAssetLog.h"

#include "devtools/logging/Debug.h"

void LogSingletonDataAssetWarning(std::string_view message) {
    Debug::LogWarning(message);
}
