/*
 * Works out the level and points after a gain, without touching any stored state.
 */
#include "player/Experience/ExperienceGain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits because two large ints could overflow before the cap applies.
    const long long sum = static_cast<long long>(a) + static_cast<long long>(b);
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

}  // namespace

ExperienceGain GainExperience(int level, int points, int addedExp, double requirement, bool nextLevelHasRow) {
    ExperienceGain gain{level, SaturatingAdd(points, std::max(addedExp, 0)), false};
    if (requirement < 0.0 || !nextLevelHasRow)
        return gain;
    const double whole =
        std::trunc(std::min(requirement, static_cast<double>(std::numeric_limits<int>::max())));
    const int needed = static_cast<int>(whole);
    if (gain.points < needed)
        return gain;
    gain.level = level + 1;
    // At level 3 with 80 points, a gain of 150 against a requirement of 100 leaves 130, which is
    // capped to 100 at level 4.
    gain.points = std::max(0, std::min(gain.points - needed, needed));
    gain.levelledUp = true;
    return gain;
}
