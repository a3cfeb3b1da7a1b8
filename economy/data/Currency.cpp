/*
 * Adds, subtracts and multiplies Value and Part side by side and reads acorn amounts. Nothing is
 * clamped, so a difference can be negative.
 */
#include "economy/data/Currency.h"

namespace {
Currency WithAmounts(float value, int part) {
    Currency result;
    result.Value = value;
    result.Part = part;
    return result;
}
}  // namespace

float Currency::GetAcornValuePerPart() const {
    if (CurrencyType != CurrencyTypes::CurrencyType::AcornCurrency) {
        return 0.0f;
    }
    return Value / static_cast<float>(Part);
}

float Currency::GetAcornValue() const {
    return CurrencyType == CurrencyTypes::CurrencyType::AcornCurrency ? Value : 0.0f;
}

Currency operator+(const Currency& a, const Currency& b) {
    return WithAmounts(a.Value + b.Value, a.Part + b.Part);
}

Currency operator-(const Currency& a, const Currency& b) {
    return WithAmounts(a.Value - b.Value, a.Part - b.Part);
}

// Part is multiplied too: Value 10, Part 2 times Value 3, Part 0 gives Value 30, Part 0.
Currency operator*(const Currency& a, const Currency& b) {
    return WithAmounts(a.Value * b.Value, a.Part * b.Part);
}
