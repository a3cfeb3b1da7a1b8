#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class RuntimePlatform { Android, IPhonePlayer, Editor, LinuxPlayer };

struct DeviceInfoData {
    int systemMemoryMB = 0;
    int processorCount = 1;
    int graphicsMemoryMB = 0;
    int refreshRateHz = 60;
    // The language's English name: "English", "Chinese", "Japanese", ...
    std::string systemLanguage = "English";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string deviceModel;
};

// What the game may know about the device it runs on. On Linux the values are read from the
// system once, on first use; tests and the developer tools replace them with a fake.
// Main thread only.
class Device {
public:
    static const DeviceInfoData& Info();
    // Also resets the vibration count, as on a fresh device.
    static void SetFake(DeviceInfoData fake);
    // Reads the real device again and resets the vibration count.
    static void ClearFake();
    // Changes only the reachability of the current (real or fake) information.
    static void SetReachability(NetworkReachability reachability);

    // Linux has no vibration motor; vibrations are only counted, for tests.
    static void Vibrate();
    static int VibrateCount();
};

// The English language name for a POSIX locale name such as "de_DE.UTF-8"; "English" for
// anything unknown, including "C" and "POSIX".
std::string LanguageNameForLocale(std::string_view locale);

}  // namespace engine
