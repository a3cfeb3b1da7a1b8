#include "foundation/containers/SingletonDataAssetLog.h"

#include "engine/util/Log.h"

void LogSingletonDataAssetWarning(std::string_view message) {
    engine::Log::Warning(message);
}
