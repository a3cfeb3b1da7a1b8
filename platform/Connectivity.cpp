/*
 * Reads the device's reachability on each call, so a change shows at the next check.
 */
#include "platform/Connectivity.h"

#include "engine/util/DeviceInfo.h"

namespace platform {

bool IsOnline() {
    return engine::Device::Info().reachability != engine::NetworkReachability::NotReachable;
}

ServiceError NoConnectionError() {
    return ServiceError::Other("No internet connection");
}

}  // namespace platform
