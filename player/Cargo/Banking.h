#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/PartsCollectableTypes.h"

// Banking carried pieces into the saved currency list, in two steps so that no value is ever
// lost to an early stop: the credit lands in the save data (and arms the deferred save) in the
// same step that empties the cargo, so any file written holds either the cargo or its value;
// the count-up of the displays and the other side effects follow later.
namespace Banking {

// One record per currency, in first-seen order, its value the sum of that currency's records.
std::vector<Currency> GroupByCurrency(const std::vector<Currency>& records);

// Adds each currency's sum to its first saved record, or appends a new record, and arms the
// deferred save. Without a save controller nothing is credited (logged).
void CreditSavedCurrencies(const std::vector<Currency>& records);

// What follows a credit: every display of the banked currencies counts up and the balances'
// cloud save is requested.
void AnnounceBanked(const std::vector<Currency>& records,
                    PartsCollectableTypes::CollectableSourceType source);

}  // namespace Banking
