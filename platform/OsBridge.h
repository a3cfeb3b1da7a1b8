#pragma once

#include <string>

#include "platform/CallLog.h"
#include "platform/Share.h"

namespace platform {

struct BridgeResult {
    bool ok = false;
    std::string error;
};

// What the bridge pretends the platform is. A desktop build is not Android, so the Android
// calls fail cleanly and the game's fallbacks run; tests may pretend otherwise.
struct AndroidFake {
    bool isAndroid = false;
    int sdkVersion = 0;
    std::string advertisingId;        // empty: the lookup fails, as with ad tracking limited
    bool hasInsetsController = true;  // API level 30 and later
};

// Calls into the operating system's own classes, and the device facts the game reads.
class OsBridge {
public:
    // Outside http mode the host address is not looked up (a lookup may ask a name server);
    // `localIpv4Address` stands in for it.
    OsBridge(std::string localIpv4Address, bool lookUpHostAddress);

    bool IsAndroid() const { return android_.isAndroid; }
    // Hides the system bars and extends into the display cutout; fails off Android. The window
    // set-up is posted to the platform's interface thread and not waited for; the call log
    // records its steps ("Immersive ...", see ImmersiveWindow).
    BridgeResult ApplyImmersiveFullScreen();
    // The platform's share intent with a chooser; fails off Android.
    BridgeResult SendShareIntent(const ShareRequest& request);
    // The advertising id of the device; empty off Android or when the lookup fails.
    std::string AdvertisingId();
    // The Android API level; 0 off Android.
    int SdkVersion() const { return android_.isAndroid ? android_.sdkVersion : 0; }

    std::string DeviceModel() const;
    // Made once per installation and kept in services/device.json.
    std::string DeviceUniqueId();
    // The display's dots per inch; 160 when the system reports none.
    float ScreenDpi() const;
    // The last IPv4 address the host name resolves to; empty when there is none.
    std::string HostIpv4Address() const;

    void SetAndroidFake(AndroidFake fake) { android_ = std::move(fake); }
    // A positive value replaces the system's dpi; 0 reads the system again.
    void SetScreenDpiFake(float dpi) { dpiFake_ = dpi; }
    CallLog& Calls() { return calls_; }

    static constexpr float kDefaultDpi = 160.0f;

private:
    BridgeResult NotAndroid(const char* call);

    std::string localIpv4Address_;
    bool lookUpHostAddress_;
    AndroidFake android_;
    float dpiFake_ = 0.0f;
    std::string deviceUniqueId_;
    CallLog calls_;
};

}  // namespace platform
