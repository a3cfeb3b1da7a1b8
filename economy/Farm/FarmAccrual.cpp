/*
 * Does the farm's arithmetic without keeping state: growth over time, the split into pieces and
 * the size of the display pile. The view passes in the saved amount and the table values.
 */
#include "economy/Farm/FarmAccrual.h"

#include <algorithm>
#include <cmath>

namespace FarmAccrual {

namespace {

constexpr double kSecondsPerHour = 3600.0;

double Clamp(double stored, double capacity) {
    return std::clamp(stored, 0.0, std::max(capacity, 0.0));
}

}  // namespace

double AfterAway(double stored, double perHour, double capacity, std::int64_t awaySeconds) {
    // A clock that was set back counts as no time away. At 360 an hour and a capacity of 100, 40
    // stored and 300 seconds give 40 + 0.1 * 300 = 70, while 900 seconds stop at 100.
    const double away = static_cast<double>(std::max<std::int64_t>(awaySeconds, 0));
    return Clamp(stored + std::max(perHour, 0.0) / kSecondsPerHour * away, capacity);
}

double AfterOneSecond(double stored, double perHour, double capacity) {
    return AfterAway(stored, perHour, capacity, 1);
}

float AcornsPerPiece(double capacity, int displayAcorns) {
    if (displayAcorns <= 0)
        return 1.0f;
    return static_cast<float>(capacity / displayAcorns);
}

PieceSplit Split(double stored, float acornsPerPiece) {
    PieceSplit split;
    // At least 1, which also keeps the division below from meeting zero: a capacity of 10 over 20
    // display acorns gives pieces of 1, not 0.5.
    split.pieceValue = std::max(acornsPerPiece, 1.0f);
    const double whole = std::max(stored, 0.0);
    split.fullPieces = static_cast<int>(std::floor(static_cast<float>(whole) / split.pieceValue));
    split.remainder = whole - static_cast<double>(split.pieceValue) * split.fullPieces;
    return split;
}

int ShownAcorns(double stored, double capacity, int displayAcorns) {
    if (capacity <= 0.0 || displayAcorns <= 0)
        return 0;
    const double fill = std::clamp(stored / capacity, 0.0, 1.0);
    // The smaller of the two limits applies, so a half-full farm of capacity 10 with 20 display
    // acorns shows 5, not 10.
    return static_cast<int>(fill * std::min(static_cast<double>(displayAcorns), capacity));
}

}  // namespace FarmAccrual
