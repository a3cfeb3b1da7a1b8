/*
 * Answers the game's platform calls from a configurable Android fake, and its device questions
 * from SDL, the host's resolver or stored values. Android calls are recorded, not carried out, and
 * off Android those that return a BridgeResult fail through NotAndroid.
 */
#include "platform/OsBridge.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <array>

#include "engine/util/DeviceInfo.h"
#include "engine/util/Log.h"
#include "platform/ImmersiveWindow.h"
#include "platform/PersistentId.h"
#include "platform/ServicePaths.h"

namespace platform {
namespace {
// Returns 0 for an unknown value, which ScreenDpi replaces with its default. SDL can report a
// display only once its video part is initialized.
float SystemDpi() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return 0.0f;
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0)
        return 0.0f;
    return diagonal;
}

std::string LastIpv4OfHostName() {
    std::array<char, 256> name{};
    // One byte is held back so that the zero-filled buffer stays terminated even if a long name is
    // cut off.
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    addrinfo hints{};
    // Limits the results to IPv4, which makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.data(), nullptr, &hints, &found) != 0)
        return {};
    std::string last;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        std::array<char, INET_ADDRSTRLEN> text{};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        // Each readable address overwrites the one before, so the last in the resolver's order is
        // returned.
        if (inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr)
            last = text.data();
    }
    freeaddrinfo(found);
    return last;
}
}  // namespace

OsBridge::OsBridge(std::string localIpv4Address, bool lookUpHostAddress)
    : localIpv4Address_(std::move(localIpv4Address)), lookUpHostAddress_(lookUpHostAddress) {}

// Adds "failed" to the log entry, which tells a refused call from one that was accepted.
BridgeResult OsBridge::NotAndroid(const char* call) {
    calls_.Record(std::string(call) + " failed");
    return BridgeResult{false, "No Android activity: this build does not run on Android"};
}

BridgeResult OsBridge::ApplyImmersiveFullScreen() {
    if (!android_.isAndroid)
        return NotAndroid("ApplyImmersiveFullScreen");
    calls_.Record("ApplyImmersiveFullScreen sdk=" + std::to_string(android_.sdkVersion));
    for (const std::string& call :
         ImmersiveWindow::SetUpCalls(android_.sdkVersion, android_.hasInsetsController))
        calls_.Record("Immersive " + call);
    return BridgeResult{true, {}};
}

BridgeResult OsBridge::SendShareIntent(const ShareRequest& request) {
    if (!android_.isAndroid)
        return NotAndroid("SendShareIntent");
    calls_.Record("SendShareIntent " + DescribeShareRequest(request));
    engine::Log::Info("OS bridge: would send the share intent " + DescribeShareRequest(request));
    return BridgeResult{true, {}};
}

std::string OsBridge::AdvertisingId() {
    calls_.Record("AdvertisingId");
    return android_.isAndroid ? android_.advertisingId : std::string();
}

std::string OsBridge::DeviceModel() const {
    return engine::Device::Info().deviceModel;
}

// The file is consulted until an id is found; later calls return the cached one.
std::string OsBridge::DeviceUniqueId() {
    if (deviceUniqueId_.empty())
        deviceUniqueId_ = ReadOrCreateId(ServicePaths::Device(), "uniqueId");
    return deviceUniqueId_;
}

// The fake comes first, then the system, then the default: a fake of 320 gives 320, and with
// neither set nor reported the result is 160.
float OsBridge::ScreenDpi() const {
    const float dpi = dpiFake_ > 0.0f ? dpiFake_ : SystemDpi();
    return dpi > 0.0f ? dpi : kDefaultDpi;
}

std::string OsBridge::HostIpv4Address() const {
    return lookUpHostAddress_ ? LastIpv4OfHostName() : localIpv4Address_;
}

}  // namespace platform
