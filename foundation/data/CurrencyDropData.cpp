/*
 * Converts drops to and from plain currency amounts, values a drop in acorns and does arithmetic
 * on two drops. Each operator hands Combine one function for the amounts and one for the parts
 * counts, and Combine applies them currency by currency. The mission-item fields take no part, so
 * results carry their defaults.
 */
#include "foundation/data/CurrencyDropData.h"

#include <cmath>

namespace {

// amount is called with doubles for acorns and floats for the other five, so it must accept both.
// A currency missing from this list would stay at 0 in the result of all three operators.
template <class AmountOp, class PartsOp>
CurrencyDropData Combine(const CurrencyDropData& a, const CurrencyDropData& b, AmountOp amount,
                         PartsOp parts) {
    CurrencyDropData result;
    result.AcornCurrency = amount(a.AcornCurrency, b.AcornCurrency);
    result.AcornParts = parts(a.AcornParts, b.AcornParts);
    result.DiamondCurrency = amount(a.DiamondCurrency, b.DiamondCurrency);
    result.DiamondParts = parts(a.DiamondParts, b.DiamondParts);
    result.YellowCheeseCurrency = amount(a.YellowCheeseCurrency, b.YellowCheeseCurrency);
    result.YellowCheeseParts = parts(a.YellowCheeseParts, b.YellowCheeseParts);
    result.WhiteCheeseCurrency = amount(a.WhiteCheeseCurrency, b.WhiteCheeseCurrency);
    result.WhiteCheeseParts = parts(a.WhiteCheeseParts, b.WhiteCheeseParts);
    result.BlueCheeseCurrency = amount(a.BlueCheeseCurrency, b.BlueCheeseCurrency);
    result.BlueCheeseParts = parts(a.BlueCheeseParts, b.BlueCheeseParts);
    result.OrangeCheeseCurrency = amount(a.OrangeCheeseCurrency, b.OrangeCheeseCurrency);
    result.OrangeCheeseParts = parts(a.OrangeCheeseParts, b.OrangeCheeseParts);
    return result;
}

// nearbyint rounds in the default mode, which sends halves to the even neighbour.
double RoundedProduct(double x, double y) {
    return std::nearbyint(x * y);
}
// Chosen by argument type, so float amounts are multiplied and rounded in single precision.
float RoundedProduct(float x, float y) {
    return std::nearbyintf(x * y);
}

}  // namespace

CurrencyDropData::CurrencyDropData(const CurrencyData& amounts)
    : AcornCurrency(amounts.AcornCurrency),
      DiamondCurrency(amounts.DiamondCurrency),
      YellowCheeseCurrency(amounts.YellowCheeseCurrency),
      WhiteCheeseCurrency(amounts.WhiteCheeseCurrency),
      BlueCheeseCurrency(amounts.BlueCheeseCurrency),
      OrangeCheeseCurrency(amounts.OrangeCheeseCurrency) {}

CurrencyDropData::operator CurrencyData() const {
    CurrencyData amounts;
    amounts.AcornCurrency = AcornCurrency;
    amounts.DiamondCurrency = DiamondCurrency;
    amounts.YellowCheeseCurrency = YellowCheeseCurrency;
    amounts.WhiteCheeseCurrency = WhiteCheeseCurrency;
    amounts.BlueCheeseCurrency = BlueCheeseCurrency;
    amounts.OrangeCheeseCurrency = OrangeCheeseCurrency;
    return amounts;
}

// Parts counts don't matter here. 100 acorns, 2 diamonds and 1 yellow cheese give 100 + 100 + 20 =
// 220.
double CurrencyDropData::GetTotalValue() const {
    return AcornCurrency + static_cast<double>(DiamondCurrency * 50.0f) +
           static_cast<double>(YellowCheeseCurrency * 20.0f) +
           static_cast<double>(WhiteCheeseCurrency * 25.0f) +
           static_cast<double>(BlueCheeseCurrency * 30.0f) +
           static_cast<double>(OrangeCheeseCurrency * 40.0f);
}

CurrencyDropData operator+(const CurrencyDropData& a, const CurrencyDropData& b) {
    const auto sum = [](auto x, auto y) { return x + y; };
    return Combine(a, b, sum, sum);
}

// Nothing stops at zero: 3 acorns in 2 parts minus 5 acorns in 4 parts gives -2 acorns in -2
// parts.
CurrencyDropData operator-(const CurrencyDropData& a, const CurrencyDropData& b) {
    const auto difference = [](auto x, auto y) { return x - y; };
    return Combine(a, b, difference, difference);
}

// Only the amounts are rounded, as the counts are whole already: 2.5 acorns in 3 parts times 1
// acorn in 2 parts gives 2 acorns in 6 parts.
CurrencyDropData operator*(const CurrencyDropData& a, const CurrencyDropData& b) {
    return Combine(
        a, b, [](auto x, auto y) { return RoundedProduct(x, y); }, [](int x, int y) { return x * y; });
}
