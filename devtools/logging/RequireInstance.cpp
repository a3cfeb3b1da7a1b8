#include "devtools/logging/RequireInstance.h"

#include <set>
#include <string>
#include <utility>

#include "devtools/logging/Debug.h"
#include "engine/core/Singleton.h"

namespace {

using MissingPair = std::pair<std::string, std::string>;

// Forgotten with the singletons, so that a new game (or test case) reports its own gaps.
std::set<MissingPair>& ReportedPairs() {
    static std::set<MissingPair> reported;
    static const bool resetRegistered = [] {
        engine::SingletonRegistry::AddReset([] { reported.clear(); });
        return true;
    }();
    (void)resetRegistered;
    return reported;
}

}  // namespace

void LogMissingInstanceOnce(std::string_view missing, std::string_view skipped) {
    const bool firstTime = ReportedPairs().emplace(std::string(missing), std::string(skipped)).second;
    if (firstTime) {
        Debug::LogWarning("No " + std::string(missing) + " in the scene: " + std::string(skipped) +
                          " is skipped");
    }
}
