#pragma once

#include <deque>

#include "economy/data/Currency.h"
#include "economy/data/CurrencyTypes.h"

// The banked balances as the save record holds them: one entry per currency type, in the order
// the types were first credited. Every change of the list goes through here, so the
// find-or-append of a currency's entry is written once. The list grows at the end without
// moving its entries (a deque), so an entry handed out stays valid while others are added.
class WalletBalances {
public:
    explicit WalletBalances(std::deque<Currency>& balances) : balances_(balances) {}

    // The first entry of the type; none when the type was never credited.
    Currency* Find(CurrencyTypes::CurrencyType type) const;

    // Adds amount (negative to take away) to the type's entry; a new type's entry starts at
    // amount.
    Currency& Credit(CurrencyTypes::CurrencyType type, float amount);

    // Puts the type's entry at value, appending one when the type is new.
    Currency& Set(CurrencyTypes::CurrencyType type, float value);

private:
    Currency& Append(CurrencyTypes::CurrencyType type, float value);

    std::deque<Currency>& balances_;
};
