#pragma once

#include <cstdint>

// The acorn farm's arithmetic, apart from the scene: how much it holds after time away or one
// more second of play, how a collection splits the stored acorns into pieces, and how full the
// pile of display acorns is. Amounts are acorns, rates acorns per hour.
namespace FarmAccrual {

// What the farm holds after `awaySeconds`: never below 0 and never above the capacity. A clock
// set back (negative seconds) adds nothing; a far-future clock fills the farm, nothing more.
double AfterAway(double stored, double perHour, double capacity, std::int64_t awaySeconds);
// One second of play: stored + perHour / 3600, capped at the capacity.
double AfterOneSecond(double stored, double perHour, double capacity);

// Acorns one collected piece carries: the capacity shared over the display acorns, 1 when the
// farm has none to share it over.
float AcornsPerPiece(double capacity, int displayAcorns);

// A collection of the stored acorns: `fullPieces` pieces of `pieceValue` each, then one piece of
// `remainder` when it is at least one acorn (a smaller remainder stays stored).
struct PieceSplit {
    float pieceValue = 1.0f;
    int fullPieces = 0;
    double remainder = 0.0;
    bool RemainderIsPiece() const { return remainder >= 1.0; }
};
PieceSplit Split(double stored, float acornsPerPiece);

// Display acorns shown for the fill: the whole part of the fill fraction times the smaller of
// the pile's size and the capacity.
int ShownAcorns(double stored, double capacity, int displayAcorns);

}  // namespace FarmAccrual
