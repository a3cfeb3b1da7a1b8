/*
 * Sums a reward pack's entries; the acorn total doesn't multiply by Part, and an empty list gives
 * 0 for both.
 */
#include "foundation/data/RewardPackData.h"

float RewardPackData::GetTotalAcornValue() const {
    float total = 0.0f;
    for (const Currency& entry : RewardPackList) {
        total += entry.GetAcornValuePerPart();
    }
    return total;
}

int RewardPackData::GetPartsDropped() const {
    int parts = 0;
    for (const Currency& entry : RewardPackList) {
        parts += entry.Part;
    }
    return parts;
}
