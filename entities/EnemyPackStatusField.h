#pragma once

// Adds "enemies" (the live enemies of every room's packs) to the headless status line of the
// running application, once per application.
void RegisterEnemyPackStatusField();
