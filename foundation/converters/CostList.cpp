/*
 * Builds a list of currency entries from one fixed set of amounts. BuildCostList hands each amount
 * to AppendPositive, so the order of those calls is the order of the result.
 */
#include "foundation/converters/CostList.h"

namespace {

void AppendPositive(std::vector<Currency>& list, CurrencyTypes::CurrencyType type, double amount, int parts) {
    // Written as a negation so that NaN is dropped as well. The parts go with the amount: 0 acorns
    // with 3 parts adds no entry.
    if (!(amount > 0.0)) {
        return;
    }
    Currency entry;
    entry.CurrencyType = type;
    entry.ItemType = CurrencyTypes::ItemType::None;
    entry.Value = static_cast<float>(amount);
    entry.Part = parts;
    list.push_back(entry);
}

}  // namespace

std::vector<Currency> BuildCostList(const SheetCurrencyAmounts& a) {
    using Type = CurrencyTypes::CurrencyType;
    std::vector<Currency> list;
    AppendPositive(list, Type::AcornCurrency, a.acorn, a.acornParts);
    AppendPositive(list, Type::DiamondCurrency, a.diamond, a.diamondParts);
    AppendPositive(list, Type::YellowCheeseCurrency, a.yellowCheese, a.yellowCheeseParts);
    AppendPositive(list, Type::WhiteCheeseCurrency, a.whiteCheese, a.whiteCheeseParts);
    AppendPositive(list, Type::BlueCheeseCurrency, a.blueCheese, a.blueCheeseParts);
    AppendPositive(list, Type::OrangeCheeseCurrency, a.orangeCheese, a.orangeCheeseParts);
    return list;
}
