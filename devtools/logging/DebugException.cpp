#include "devtools/logging/DebugException.h"

#include "devtools/logging/DebugFile.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/util/MainThreadQueue.h"
#include "foundation/extensions/StringExtension.h"

HOPLIN_REGISTER_COMPONENT(DebugException);

void DebugException::Awake() {
    _debugFile = GetComponent<DebugFile>();
    callbackId_ =
        engine::Log::AddCallback([this](std::string_view text, std::string_view stack, engine::LogType type) {
            HandleEngineLog(text, stack, type);
        });
}

void DebugException::OnDestroy() {
    // The engine's log outlives this component; leaving the callback would call a dead object.
    if (callbackId_ != 0) {
        engine::Log::RemoveCallback(callbackId_);
        callbackId_ = 0;
    }
}

void DebugException::HandleEngineLog(std::string_view logString, std::string_view stackTrace,
                                     engine::LogType type) {
    if (type != engine::LogType::Exception) {
        return;
    }
    std::string text(logString);
    std::string stack(stackTrace);
    if (engine::MainThread::IsMainThread()) {
        CopyException(text, stack);
        return;
    }
    // The file belongs to the main thread. The posted work finds the component through a
    // reference, because the component may be gone by the time the queue is drained.
    engine::Ref<DebugException> self(this);
    engine::MainThread::Post([self, text = std::move(text), stack = std::move(stack)] {
        if (DebugException* alive = self.Get()) {
            alive->CopyException(text, stack);
        }
    });
}

void DebugException::CopyException(const std::string& logString, const std::string& stackTrace) {
    DebugFile* file = _debugFile.Get();
    if (file == nullptr) {
        return;
    }
    file->Log(logString, DebugFile::LogType::LogException);
    file->Log(StringExtension::RemoveEverythingAfterFirst(stackTrace, ")"), DebugFile::LogType::LogException);
}
