/*
 * Runs start-up as a delayed, scriptable call that moves the state from uninitialised through
 * initialising to initialised.
 */
#include "platform/ServicesCore.h"

#include "engine/util/Log.h"
#include "platform/Connectivity.h"
#include "platform/ScriptedCall.h"

namespace platform {

Task<> ServicesCore::Initialize() {
    calls_.Record("Initialize");
    if (state_ == ServicesState::Uninitialized)
        state_ = ServicesState::Initializing;
    Task<> task =
        RunScripted<Done>(timers_, scripts_.initialize, kUsualLatencySeconds, [this](const Task<>& t) {
            // Calls may overlap. One that finds the work already done succeeds without checking
            // the connection again.
            if (state_ == ServicesState::Initialized) {
                t.Succeed({});
                return;
            }
            if (!IsOnline()) {
                t.Fail(NoConnectionError());
                return;
            }
            state_ = ServicesState::Initialized;
            engine::Log::Info("Services: initialised");
            t.Succeed({});
        });
    task.Then([this](const Task<>& t) {
        // Handles any failure of the task, not just the connection check. The state test keeps a
        // late failure from undoing an initialisation that another call completed.
        if (t.Failed() && state_ == ServicesState::Initializing)
            state_ = ServicesState::Uninitialized;
    });
    return task;
}

ServiceError ServicesCore::CheckInitializedAndOnline() const {
    // Checked first, so an uninitialised device that is also offline reports the missing
    // initialisation.
    if (!IsInitialized())
        return ServiceError::Other("The services are not initialised");
    if (!IsOnline())
        return NoConnectionError();
    return {};
}

}  // namespace platform
