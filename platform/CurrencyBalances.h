#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Authentication.h"
#include "platform/CallLog.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/PlayerStore.h"
#include "platform/Task.h"

namespace platform {

// The suite's virtual-economy balance store: one whole-number balance per currency id for the
// signed-in player, kept in services/balances.json. Every call needs a signed-in player and a
// connection; a currency id must be 1 to 50 letters, digits, '-' or '_' (else Validation). The
// tasks give the balance after the change.
class CurrencyBalances {
public:
    struct Scripts {
        OutcomeScript set;
        OutcomeScript increment;
        OutcomeScript decrement;
        OutcomeScript get;
    };
    static constexpr double kUsualLatencySeconds = 0.05;

    explicit CurrencyBalances(const Authentication& auth);

    Task<std::int64_t> SetBalance(const std::string& currencyId, std::int64_t balance);
    Task<std::int64_t> IncrementBalance(const std::string& currencyId, std::int64_t amount);
    // Refused (Validation) when the balance would drop below zero.
    Task<std::int64_t> DecrementBalance(const std::string& currencyId, std::int64_t amount);
    // 0 for a currency never set.
    Task<std::int64_t> GetBalance(const std::string& currencyId);

    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    // `change` turns the current balance into the new one, or reports why it may not.
    using Change = std::function<ServiceError(std::int64_t current, std::int64_t& next)>;
    Task<std::int64_t> Run(OutcomeScript& script, const std::string& currencyId, Change change);

    const Authentication& auth_;
    PlayerStore store_;
    Scripts scripts_;
    CallLog calls_;
    MainThreadTimers timers_;
};

}  // namespace platform
