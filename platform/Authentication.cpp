/*
 * Signs the player in under a stored id and answers whether cloud calls may go ahead. The call is
 * recorded first, so attempts that fail are logged too. The id is read before the signed-in flag
 * is set, because PlayerId() trusts that flag.
 */
#include "platform/Authentication.h"

#include "engine/util/Log.h"
#include "platform/Connectivity.h"
#include "platform/PersistentId.h"
#include "platform/ScriptedCall.h"
#include "platform/ServicePaths.h"

namespace platform {

Task<> Authentication::SignInAnonymously() {
    calls_.Record("SignInAnonymously");
    return RunScripted<Done>(timers_, scripts_.signIn, kUsualLatencySeconds, [this](const Task<>& task) {
        if (const ServiceError error = core_.CheckInitializedAndOnline(); error.IsError()) {
            task.Fail(error);
            return;
        }
        playerId_ = ReadOrCreateId(ServicePaths::Account(), "playerId");
        signedIn_ = true;
        // The id identifies the player: it is never written to the log.
        engine::Log::Info("Services: signed in anonymously");
        task.Succeed({});
    });
}

void Authentication::SignOut() {
    calls_.Record("SignOut");
    // playerId_ keeps its value, but PlayerId() returns an empty string from here on.
    signedIn_ = false;
}

ServiceError Authentication::CheckSignedInAndOnline() const {
    if (!signedIn_)
        return ServiceError::Other("The player is not signed in");
    if (!IsOnline())
        return NoConnectionError();
    return {};
}

}  // namespace platform
