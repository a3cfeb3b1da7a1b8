#pragma once

#include <string>

#include "platform/CallLog.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/ServicesCore.h"
#include "platform/Task.h"

namespace platform {

// Anonymous sign-in to the online services suite. The player id is made on the first sign-in
// of an installation and kept in services/account.json, so every later sign-in, in this run or
// the next, gets the same id. A run starts signed out.
class Authentication {
public:
    struct Scripts {
        OutcomeScript signIn;
    };
    static constexpr double kUsualLatencySeconds = 0.1;

    explicit Authentication(const ServicesCore& core) : core_(core) {}

    // Fails unless the suite is initialised and the device is online.
    Task<> SignInAnonymously();
    void SignOut();
    bool IsSignedIn() const { return signedIn_; }
    // The signed-in player's id; empty while signed out.
    std::string PlayerId() const { return signedIn_ ? playerId_ : std::string(); }

    // What the player's cloud stores require: no error when signed in and online.
    ServiceError CheckSignedInAndOnline() const;

    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    const ServicesCore& core_;
    bool signedIn_ = false;
    std::string playerId_;
    Scripts scripts_;
    CallLog calls_;
    MainThreadTimers timers_;
};

}  // namespace platform
