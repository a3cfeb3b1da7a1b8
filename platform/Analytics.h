#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// What the readiness check found: the SDK can be used only when Available.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

struct DependencyCheckResult {
    // Faulted: the check itself failed (see error). Cancelled: it did not complete.
    enum class Outcome { Completed, Faulted, Cancelled };
    Outcome outcome = Outcome::Completed;
    DependencyStatus status = DependencyStatus::Available;
    std::string error;
};

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// The SDK's documented limits; the stand-in warns about calls beyond them, as the real one
// would drop those values.
struct AnalyticsLimits {
    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxParameters = 25;
    static constexpr std::size_t kMaxTextValueLength = 100;
};

// The analytics SDK.
class Analytics {
public:
    using DependencyContinuation = std::function<void(const DependencyCheckResult&)>;
    virtual ~Analytics() = default;

    // Starts the readiness check. The continuation runs on a worker thread, never on the main
    // one, as the real SDK's does: game state it touches must be handed to
    // engine::MainThread::Post first.
    virtual void CheckAndFixDependencies(DependencyContinuation continuation) = 0;
    // The rest is main-thread only.
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace platform
