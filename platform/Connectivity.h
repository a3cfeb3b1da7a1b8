#pragma once

#include "platform/ServiceError.h"

namespace platform {

// The stand-ins follow the device's reachability (engine::Device), so switching it off at run
// time, as the offline mode and the developer tools do, takes every service offline at once.
// Main thread only.
bool IsOnline();

// The failure every online request reports without reachability.
ServiceError NoConnectionError();

}  // namespace platform
