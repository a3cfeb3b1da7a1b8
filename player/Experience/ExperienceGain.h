#pragma once

// How gathered experience changes the level: at most one level per gain, the points carried
// over capped at the requirement of the level left.
struct ExperienceGain {
    int level = 1;
    int points = 0;
    bool levelledUp = false;
};

// `requirement` is the points needed to leave `level` (cut to a whole number), or negative when
// the table holds no row for it; `nextLevelHasRow` whether the table holds the level after.
// A negative gain counts as 0. Without rows for both levels the points only grow.
ExperienceGain GainExperience(int level, int points, int addedExp, double requirement, bool nextLevelHasRow);
