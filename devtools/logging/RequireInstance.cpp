#include "devtools/logging/RequireInstance.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "devtools/logging/Debug.h"
#include "engine/core/Singleton.h"

namespace {

using MissingPair = std::pair<std::string, std::string>;
using MissingPairView = std::pair<std::string_view, std::string_view>;

// Compares stored pairs with views of the caller's texts, so that a repeated call, which may come
// every frame, finds its pair without building two strings.
struct MissingPairLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return MissingPairView(a.first, a.second) < MissingPairView(b.first, b.second);
    }
};

// Forgotten with the singletons, so that a new game (or test case) reports its own gaps.
std::set<MissingPair, MissingPairLess>& ReportedPairs() {
    static std::set<MissingPair, MissingPairLess> reported;
    static const bool resetRegistered = [] {
        engine::SingletonRegistry::AddReset([] { reported.clear(); });
        return true;
    }();
    (void)resetRegistered;
    return reported;
}

}  // namespace

void LogMissingInstanceOnce(std::string_view missing, std::string_view skipped) {
    auto& reported = ReportedPairs();
    if (reported.contains(MissingPairView(missing, skipped))) {
        return;
    }
    reported.emplace(std::string(missing), std::string(skipped));
    Debug::LogWarning("No " + std::string(missing) + " in the scene: " + std::string(skipped) +
                      " is skipped");
}
