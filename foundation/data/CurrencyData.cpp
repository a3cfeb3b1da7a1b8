/*
 * Does arithmetic and comparison on whole sets of currencies, amount by amount. Each operator
 * passes a small lambda to one of three helpers, which apply it to the six amounts. A further
 * currency has to be added to all three helpers: left out, it would keep its default in results
 * and go unnoticed in comparisons.
 */
#include "foundation/data/CurrencyData.h"

namespace {

template <class Op>
CurrencyData Combine(const CurrencyData& a, const CurrencyData& b, Op op) {
    CurrencyData result;
    result.AcornCurrency = op(a.AcornCurrency, b.AcornCurrency);
    result.DiamondCurrency = op(a.DiamondCurrency, b.DiamondCurrency);
    result.YellowCheeseCurrency = op(a.YellowCheeseCurrency, b.YellowCheeseCurrency);
    result.WhiteCheeseCurrency = op(a.WhiteCheeseCurrency, b.WhiteCheeseCurrency);
    result.BlueCheeseCurrency = op(a.BlueCheeseCurrency, b.BlueCheeseCurrency);
    result.OrangeCheeseCurrency = op(a.OrangeCheeseCurrency, b.OrangeCheeseCurrency);
    return result;
}

template <class Op>
CurrencyData Scale(const CurrencyData& a, float factor, Op op) {
    CurrencyData result;
    // The factor is widened to double for the acorn amount only; the others get it as float.
    result.AcornCurrency = op(a.AcornCurrency, static_cast<double>(factor));
    result.DiamondCurrency = op(a.DiamondCurrency, factor);
    result.YellowCheeseCurrency = op(a.YellowCheeseCurrency, factor);
    result.WhiteCheeseCurrency = op(a.WhiteCheeseCurrency, factor);
    result.BlueCheeseCurrency = op(a.BlueCheeseCurrency, factor);
    result.OrangeCheeseCurrency = op(a.OrangeCheeseCurrency, factor);
    return result;
}

template <class Relation>
bool HoldsForEveryAmount(const CurrencyData& a, const CurrencyData& b, Relation holds) {
    return holds(a.AcornCurrency, b.AcornCurrency) && holds(a.DiamondCurrency, b.DiamondCurrency) &&
           holds(a.YellowCheeseCurrency, b.YellowCheeseCurrency) &&
           holds(a.WhiteCheeseCurrency, b.WhiteCheeseCurrency) &&
           holds(a.BlueCheeseCurrency, b.BlueCheeseCurrency) &&
           holds(a.OrangeCheeseCurrency, b.OrangeCheeseCurrency);
}

}  // namespace

CurrencyData operator+(const CurrencyData& a, const CurrencyData& b) {
    return Combine(a, b, [](auto x, auto y) { return x + y; });
}

// Nothing is clamped at 0 here; a >= b tells beforehand whether every amount of a covers b.
CurrencyData operator-(const CurrencyData& a, const CurrencyData& b) {
    return Combine(a, b, [](auto x, auto y) { return x - y; });
}

CurrencyData operator*(const CurrencyData& a, float factor) {
    return Scale(a, factor, [](auto x, auto y) { return x * y; });
}

// The factor divides all six amounts, so it must not be 0.
CurrencyData operator/(const CurrencyData& a, float factor) {
    return Scale(a, factor, [](auto x, auto y) { return x / y; });
}

// The comparisons form no total order: with 5 acorns and 1 diamond against 3 acorns and 2
// diamonds, both >= and <= are false. A false >= therefore does not mean less.
bool operator>=(const CurrencyData& a, const CurrencyData& b) {
    return HoldsForEveryAmount(a, b, [](auto x, auto y) { return x >= y; });
}

bool operator<=(const CurrencyData& a, const CurrencyData& b) {
    return HoldsForEveryAmount(a, b, [](auto x, auto y) { return x <= y; });
}

// Every amount must be strictly greater, so 10 acorns against 5 with the other amounts equal is
// not >, though it is >=.
bool operator>(const CurrencyData& a, const CurrencyData& b) {
    return HoldsForEveryAmount(a, b, [](auto x, auto y) { return x > y; });
}

bool operator<(const CurrencyData& a, const CurrencyData& b) {
    return HoldsForEveryAmount(a, b, [](auto x, auto y) { return x < y; });
}
