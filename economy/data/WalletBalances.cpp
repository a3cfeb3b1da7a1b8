/*
 * Changes a currency's balance through its first matching entry, or appends one when there is
 * none. No lower bound is applied, so a negative credit can take a balance below zero.
 */
#include "economy/data/WalletBalances.h"

#include <algorithm>

Currency* WalletBalances::Find(CurrencyTypes::CurrencyType type) const {
    const auto found = std::find_if(balances_.begin(), balances_.end(),
                                    [&](const Currency& entry) { return entry.CurrencyType == type; });
    return found == balances_.end() ? nullptr : &*found;
}

Currency& WalletBalances::Credit(CurrencyTypes::CurrencyType type, float amount) {
    Currency* entry = Find(type);
    if (!entry)
        return Append(type, amount);
    entry->Value += amount;
    return *entry;
}

Currency& WalletBalances::Set(CurrencyTypes::CurrencyType type, float value) {
    Currency* entry = Find(type);
    if (!entry)
        return Append(type, value);
    entry->Value = value;
    return *entry;
}

Currency& WalletBalances::Append(CurrencyTypes::CurrencyType type, float value) {
    Currency added;
    added.CurrencyType = type;
    added.Value = value;
    // The returned reference is to the stored copy, not to the local, so callers can go on
    // changing the balance.
    return balances_.emplace_back(added);
}
