/*
 * Each balance call logs itself, then hands Run a small rule that turns the current balance into
 * the next one. Run does the shared work inside the callback it gives to RunScripted: account
 * check, id check, lookup, rule, save. Reading and writing sit together in that callback, so
 * nothing is read from the store when the call is merely made.
 */
#include "platform/CurrencyBalances.h"

#include "platform/Identifiers.h"
#include "platform/ScriptedCall.h"
#include "platform/ServicePaths.h"

namespace platform {
namespace {
ServiceError CheckCurrencyId(const std::string& id) {
    if (!IsServiceIdentifier(id, 50))
        return ServiceError::Validation("A currency id must be 1 to 50 letters, digits, '-' or '_'");
    return {};
}
}  // namespace

CurrencyBalances::CurrencyBalances(const Authentication& auth)
    : auth_(auth), store_(ServicePaths::Balances()) {}

Task<std::int64_t> CurrencyBalances::Run(OutcomeScript& script, const std::string& currencyId,
                                         Change change) {
    // The id and the rule are captured by value, because the caller's string may be gone when the
    // callback runs.
    return RunScripted<std::int64_t>(
        timers_, script, kUsualLatencySeconds,
        [this, currencyId, change = std::move(change)](const Task<std::int64_t>& task) {
            ServiceError error = auth_.CheckSignedInAndOnline();
            // The first failure wins: a signed-out caller with a bad id gets the sign-in error.
            if (!error.IsError())
                error = CheckCurrencyId(currencyId);
            if (error.IsError()) {
                task.Fail(error);
                return;
            }
            engine::Json& balances = store_.For(auth_.PlayerId());
            const auto stored = balances.find(currencyId);
            // A missing entry or one that is not an integer, such as 2.5, counts as 0.
            const std::int64_t current =
                stored != balances.end() && stored->is_number_integer() ? stored->get<std::int64_t>() : 0;
            std::int64_t next = current;
            if (error = change(current, next); error.IsError()) {
                task.Fail(error);
                return;
            }
            // An unchanged balance causes no write, so reads never save, and setting 0 on an unset
            // currency adds no entry.
            if (next != current) {
                balances[currencyId] = next;
                store_.Save();
            }
            task.Succeed(next);
        });
}

Task<std::int64_t> CurrencyBalances::SetBalance(const std::string& currencyId, std::int64_t balance) {
    calls_.Record("SetBalance " + currencyId + "=" + std::to_string(balance));
    return Run(scripts_.set, currencyId, [balance](std::int64_t, std::int64_t& next) {
        next = balance;
        return ServiceError{};
    });
}

Task<std::int64_t> CurrencyBalances::IncrementBalance(const std::string& currencyId, std::int64_t amount) {
    calls_.Record("IncrementBalance " + currencyId + "+" + std::to_string(amount));
    return Run(scripts_.increment, currencyId, [amount](std::int64_t current, std::int64_t& next) {
        next = current + amount;
        return ServiceError{};
    });
}

Task<std::int64_t> CurrencyBalances::DecrementBalance(const std::string& currencyId, std::int64_t amount) {
    calls_.Record("DecrementBalance " + currencyId + "-" + std::to_string(amount));
    return Run(scripts_.decrement, currencyId, [amount](std::int64_t current, std::int64_t& next) {
        // With 30 stored, taking 50 gives -20 and Run fails before touching the store; taking 30
        // gives 0, which is allowed.
        next = current - amount;
        return next < 0 ? ServiceError::Validation("The balance may not drop below zero") : ServiceError{};
    });
}

Task<std::int64_t> CurrencyBalances::GetBalance(const std::string& currencyId) {
    calls_.Record("GetBalance " + currencyId);
    return Run(scripts_.get, currencyId, [](std::int64_t current, std::int64_t& next) {
        next = current;
        return ServiceError{};
    });
}

}  // namespace platform
