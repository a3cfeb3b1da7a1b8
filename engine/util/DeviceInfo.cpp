/*
 * Supplies the device description that the rest of the program queries, held in one static record.
 * The record is filled from the system the first time it is needed, and a flag then stops further
 * reads, which is also how a fake stays in place once set. Locale names are reduced to English
 * language names through a small table. Vibrations only raise a counter, which is cleared whenever
 * the record is replaced as a whole.
 */
#include "engine/util/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <utility>

namespace engine {

namespace {

// Returns 0 when the system does not report a page count or page size. The product is formed in
// long long because bytes can exceed a 32-bit long: 4194304 pages of 4096 bytes give 16384 MB.
int PhysicalMemoryMB() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

int ProcessorCount() {
    // hardware_concurrency() may return 0 when the count is unknown, so the result is raised to at
    // least 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The variables in the order the C library consults them for messages.
std::string_view LocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over, so LC_ALL="" still lets LANG decide.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string DeviceModel() {
    utsname system{};
    if (::uname(&system) != 0) {
        return "Linux";
    }
    return std::string(system.sysname) + " " + system.machine;
}

DeviceInfoData ReadRealDevice() {
    DeviceInfoData info;
    info.systemMemoryMB = PhysicalMemoryMB();
    info.processorCount = ProcessorCount();
    // The graphics memory, refresh rate, reachability and platform are fixed values here, not
    // measurements.
    info.graphicsMemoryMB = 1024;
    info.refreshRateHz = 60;
    info.systemLanguage = LanguageNameForLocale(LocaleFromEnvironment());
    info.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    info.platform = RuntimePlatform::LinuxPlayer;
    info.deviceModel = DeviceModel();
    return info;
}

struct DeviceState {
    DeviceInfoData info;
    bool isRead = false;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

DeviceInfoData& Current() {
    DeviceState& state = State();
    if (!state.isRead) {
        state.info = ReadRealDevice();
        state.isRead = true;
    }
    return state.info;
}

std::atomic<int> vibrateCount{0};

}  // namespace

std::string LanguageNameForLocale(std::string_view locale) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kLanguages{{
        {"de", "German"},
        {"fr", "French"},
        {"ja", "Japanese"},
        {"zh", "Chinese"},
        {"ko", "Korean"},
        {"es", "Spanish"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"it", "Italian"},
        {"en", "English"},
    }};
    // The language code runs up to the territory, codeset or modifier: "pt_BR.UTF-8@euro".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [prefix, name] : kLanguages) {
        // The whole code must match, so "pt_BR.UTF-8" is cut to "pt" and found, while "C" has
        // nothing to cut, matches no entry and falls through to English.
        if (code == prefix) {
            return std::string(name);
        }
    }
    return "English";
}

const DeviceInfoData& Device::Info() {
    return Current();
}

void Device::SetFake(DeviceInfoData fake) {
    DeviceState& state = State();
    state.info = std::move(fake);
    // Marks the record as read, or the next Info() could replace the fake with the real device.
    state.isRead = true;
    vibrateCount = 0;
}

void Device::ClearFake() {
    DeviceState& state = State();
    state.info = ReadRealDevice();
    state.isRead = true;
    vibrateCount = 0;
}

void Device::SetReachability(NetworkReachability reachability) {
    // Going through Current() makes sure the record is filled first; otherwise a later first read
    // would overwrite this change.
    Current().reachability = reachability;
}

void Device::Vibrate() {
    ++vibrateCount;
}

int Device::VibrateCount() {
    return vibrateCount;
}

}  // namespace engine
