#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/util/Log.h"

class DebugFile;

// Copies every exception that reaches the engine's log (its message and the first frame of its
// stack trace) into the DebugFile on the same object. Other messages reach the file through
// Debug when game code wrote them.
class DebugException : public engine::Component {
    HOPLIN_COMPONENT(DebugException)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;
    void OnDestroy() override;

    // Registered with the engine's log.
    void HandleEngineLog(std::string_view logString, std::string_view stackTrace, engine::LogType type);

private:
    void CopyException(const std::string& logString, const std::string& stackTrace);

    engine::Ref<DebugFile> _debugFile;
    int callbackId_ = 0;
};
