#pragma once

#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/math/Color.h"
#include "foundation/data/HoplinGameDataKeys.h"

class CurrencyController;
class GameCurrencyAsset;

// The texts of an upgrade row: its stat values and the cost entries beyond the first.
namespace UpgradeCostTexts {

// The shortest text that reads back as the same float: 12, 0.25, 2.5.
std::string PlainNumber(float value);
// Cargo slots and side zappers are counts; every other upgrade is a fraction shown in percent
// with at most one decimal: 0.25 -> "25%".
std::string StatText(HoplinGameDataKeys::PlayerUpgradeType kind, float stat);
// A lab stat: in percent with at most one decimal when its row says so, else the plain number.
std::string StatText(float stat, bool isPercentage);
// Every cost entry after the first, each with its currency's inline sprite and its amount: in the
// currency's gradient when the wallet covers it, else in the cannot-afford colour; a line break
// after every second one. Empty for one entry or none.
std::string SecondaryCostText(const std::vector<Currency>& cost, const CurrencyController* wallet,
                              const GameCurrencyAsset* currencies, engine::Color cannotAffordColour);

}  // namespace UpgradeCostTexts
