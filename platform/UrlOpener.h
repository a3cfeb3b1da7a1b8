#pragma once

#include <functional>
#include <string>

#include "platform/CallLog.h"

namespace platform {

// Opens addresses in the device's browser. Only https addresses are opened: anything else could
// start another program through the launcher's own address handling.
class UrlOpener {
public:
    // Hands an accepted address on; false when it could not.
    using Launcher = std::function<bool(const std::string& url)>;

    explicit UrlOpener(Launcher launcher);

    // False, with a warning, for anything but an absolute https address, or when the launcher
    // failed.
    bool Open(const std::string& url);
    CallLog& Calls() { return calls_; }

    // The desktop's browser launcher (xdg-open), started directly with the address as its only
    // argument, never through a shell; the launcher is reaped in the background.
    static Launcher SystemBrowser();
    // Logs the address it would open; for headless runs and tests.
    static Launcher LogOnly();

private:
    Launcher launcher_;
    CallLog calls_;
};

// True for an absolute "https://" address with a host and no control characters or blanks.
bool IsOpenableHttpsAddress(const std::string& url);

}  // namespace platform
