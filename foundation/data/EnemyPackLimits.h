#pragma once

// The most enemies one pack may hold, whatever a remote table or a saved file says. The
// built-in packs hold at most a handful; far more would outgrow the enemy pools and make every
// start spawn for a long time.
inline constexpr int kMaxEnemiesPerPack = 100;
