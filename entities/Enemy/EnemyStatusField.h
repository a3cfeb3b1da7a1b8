#pragma once

// Adds the live enemies of all rooms to the headless status line as "enemies=N". Safe to call
// more than once: each application gets the field once.
void RegisterEnemyStatusField();

// The enemies alive in every room's packs.
int LiveEnemyCount();
